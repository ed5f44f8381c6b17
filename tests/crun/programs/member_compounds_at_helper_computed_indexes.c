/* Compound assignments and increments of a member of an element at a computed index
   through a pointer read out of a pointer to pointers, where the index times the
   element's size is the word multiplication helper's product (an element of five bytes
   on QEL12: a byte, a word and a pointer member kept at two bytes). The address, worked
   out once for the compound, is a data pointer of one byte on QEL12 (712 before there:
   the sum kept two bytes, a pointer of both memories through which nothing is stored). */
/* dump: v:3 r:3 */
struct node { unsigned char v; short w; struct node *next; };
struct node a[3] = {{1, 10, a + 1}, {2, 20, a + 2}, {3, 30, 0}};
struct node *h = a;
struct node **hp = &h;
unsigned char k = 1;
unsigned char v[3];
unsigned char r[3];

void main(void)
{
  unsigned char i;
  (*hp)[k].v += 3;
  (*hp)[k + 1].v++;
  (*hp)[k - 1].v ^= 0x41;
  (*hp)[k].w -= 4;
  r[0] = (*hp)[k].v--;
  r[1] = --(*hp)[k + 1].v;
  r[2] = (unsigned char)(*hp)[k].w;
  for (i = 0; i < 3; i++) v[i] = a[i].v;
  for (;;) ;
}
