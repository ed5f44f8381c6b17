/* Compound assignments and increments of a byte member of an element at a computed
   index, reached through a pointer read out of a pointer to pointers ("(*pp)[k].v += 3")
   or moved by the index first ("(*pp + k)->v |= 1"), in main and through a parameter:
   the pointer, two bytes wide on the 14-bit chips where a pointer to pointers reaches
   it, is read into a temporary sized by its targets (712 before on the 14-bit chips: the
   sum over it kept two bytes). */
/* dump: v:3 r:3 */
struct node { unsigned char v; struct node *next; };
struct node a[3] = {{1, a + 1}, {2, a + 2}, {3, 0}};
struct node *h = a;
struct node **hp = &h;
unsigned char k = 1, d = 5;
unsigned char v[3];
unsigned char r[3];

static void bump(struct node **pp, unsigned char i) { (*pp)[i].v -= i + 7; (*pp + i)->v ^= 0x40; }

void main(void)
{
  unsigned char i;
  (*hp)[k].v += 3;
  (*hp)[k + 1].v |= 0x10;
  (*hp)[k - 1].v++;
  (*hp + k)->v *= d;
  (*hp)[k].v += d;
  r[0] = (*hp)[k].v-- + 1;
  for (i = 0; i < 3; i++) bump(hp, i);
  r[1] = (*hp)[k].v + (*hp)[k - 1].v;
  r[2] = ++(*hp)[k + 1].v;
  for (i = 0; i < 3; i++) v[i] = a[i].v;
  for (;;) ;
}
