/* Members past an element's first byte (a word, a pointer) at a computed index through a
   pointer read out of a pointer to pointers: "(*pp)[k].w += d", "(*pp)[k].next->v". The
   address is the member's offset added to the index's sum over the pointer read, which
   goes into a temporary as it does for a member at the first byte (712 before on the
   14-bit chips). */
/* dump: v:3 w:6 r:5 */
struct node { unsigned char v; short w; struct node *next; };
struct node a[3] = {{1, 100, a + 1}, {2, -200, a + 2}, {3, 300, 0}};
struct node *h = a;
struct node **hp = &h;
unsigned char k = 1, d = 5;
unsigned char v[3];
short w[3];
unsigned char r[5];

static void step(struct node **pp, unsigned char i) { (*pp)[i].w -= i + 7; (*pp)[i].next->v++; }

void main(void)
{
  unsigned char i;
  (*hp)[k].w += d;
  (*hp)[k - 1].w *= 3;
  (*hp)[k + 1].w--;
  r[0] = (*hp)[k].next->v;
  r[1] = (*hp)[k - 1].next->next->v;
  r[2] = (unsigned char)((*hp)[k].w++ >> 8);
  r[3] = (unsigned char)++(*hp)[k + 1].w;
  (*hp)[k].next->w ^= 0x0F0F;
  for (i = 0; i < 2; i++) step(hp, i);
  r[4] = (unsigned char)((*hp + k)->w + (*hp)[k].next->w);
  for (i = 0; i < 3; i++) { v[i] = a[i].v; w[i] = a[i].w; }
  for (;;) ;
}
