/* dump: walk:2 back:1 nested:1 via:1 tailkey:1 */
/* Addresses of members and elements, moved by numbers and stored into one-byte
   pointers: a list linked by index walked through a pointer to its links, an element
   reached from the end of an array placed high in bank 1, and a pointer stored through
   a pointer to pointers. Where addresses are two bytes the sums are made at the width
   of the place they are stored in. */
struct node {
  unsigned char key;
  unsigned int val;
  unsigned char next;
};
struct node pool[6] @ 0xC0;
unsigned char head = 0xFF;
unsigned char tab[8] @ 0xA8;
unsigned int walk;
unsigned char back, nested, via, tailkey;

static void insert(unsigned char n, unsigned char key) {
  unsigned char *link = &head;
  pool[n].key = key;
  pool[n].val = (unsigned int)key * 257u;
  while (*link != 0xFF && pool[*link].key < key) link = &pool[*link].next;
  pool[n].next = *link;
  *link = n;
}

void main(void) {
  unsigned char i, *p, **pp, *q;
  static const unsigned char keys[6] = {40, 10, 250, 30, 20, 200};
  for (i = 0; i < 6; i++) insert(i, keys[i]);
  for (i = head; i != 0xFF; i = pool[i].next) walk = walk * 3 + pool[i].key + pool[i].val;
  for (i = 0; i < 8; i++) tab[i] = (unsigned char)(i * 17 + 1);
  i = 7;
  p = &tab[i] - 2;
  back = *p;
  pp = &q;
  *pp = &pool[head].next;
  nested = **pp;
  q = &tab[1] + (i - 3);
  via = *q;
  q = &pool[5].next;
  for (i = 0; i < 3; i++) q = &pool[*q == 0xFF ? 0 : *q].next;
  tailkey = pool[*q == 0xFF ? 0 : *q].key;
  for (;;) ;
}
