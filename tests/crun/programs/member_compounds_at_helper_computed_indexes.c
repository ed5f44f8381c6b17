/* Compound assignments and increments of a member of an element at a computed index
   through a pointer read out of a pointer to pointers, where the index times the
   element's size is the word multiplication helper's product (an element of five bytes
   on QEL12: a byte, a word and a pointer member kept at two bytes), also a cell of a
   member's rows at computed indexes over it. The address, worked out once for the
   compound, is a data pointer of one byte on QEL12 (712 before there: the sums kept two
   bytes, a pointer of both memories through which nothing is stored). */
/* dump: v:3 r:3 c:4 */
struct node { unsigned char v; short w; struct node *next; };
struct node a[3] = {{1, 10, a + 1}, {2, 20, a + 2}, {3, 30, 0}};
struct node *h = a;
struct node **hp = &h;
struct grid { unsigned char n; unsigned char c[2][2]; };
struct grid g[2] = {{1, {{2, 3}, {4, 5}}}, {6, {{7, 8}, {9, 10}}}};
struct grid *gh = g;
struct grid **gp = &gh;
unsigned char k = 1, j = 0;
unsigned char c[4];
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
  (*gp)[k].c[k][j] += 7;
  (*gp)[j].c[k - 1][k]--;
  (*gp)[k].c[j][j] *= 3;
  c[0] = g[1].c[1][0]; c[1] = g[0].c[0][1]; c[2] = g[1].c[0][0]; c[3] = (*gp)[k].c[k][j]++;
  for (i = 0; i < 3; i++) v[i] = a[i].v;
  for (;;) ;
}
