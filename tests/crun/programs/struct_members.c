/* Members of an array of structs at constant and variable indexes, pointers to members
   walked like a linked list. */
/* dump: a:1 b:2 c:1 d:1 e:1 f:1 g:1 h:1 */
struct node { unsigned char key; unsigned short val; unsigned char next; };
struct node pool[4];
unsigned char a, c, d, e, f, g, h, head = 2;
unsigned short b;
void main(void)
{
    unsigned char n = 1, *link;
    pool[n].key = 7;
    pool[n].val = 0x1234;
    pool[n].next = 3;
    pool[2].next = 9;
    a = pool[1].key;
    b = pool[n].val;
    c = pool[n].next;
    link = &head;
    d = *link;
    e = pool[*link].next;
    link = &pool[*link].next;
    f = *link;
    *link = 5;
    g = pool[2].next;
    h = (unsigned char)!g;
    for (;;) ;
}
