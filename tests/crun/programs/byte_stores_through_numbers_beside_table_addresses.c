/* An integer that holds a constant table's address (read through it first) and then a
   data address, made a pointer to plain data: plain and compound stores, increments and
   decrements of bytes through it, as it is and worked on, reach the data memory. */
/* dump: r:1 c:1 v:2 */
#ifdef __QELC__
typedef unsigned int PN; typedef int i16; typedef long i32;
#else
typedef unsigned long PN; typedef short i16; typedef int i32;
#endif
const unsigned char tc[] = { 1, 2, 3, 0x2C, 5 };
unsigned char c, v[2];
PN one = 1, w;
unsigned char r, sel;

void main(void) {
  w = (PN)&tc[3];
  r = *(unsigned char *)w;
  w = (PN)&c;
  *(unsigned char *)w = 7;
  *(unsigned char *)(w * one) += 3;
  *(unsigned char *)w -= 1;
  *(unsigned char *)(w | sel) *= 5;
  *(unsigned char *)w /= 3;
  *(unsigned char *)w <<= 2;
  *(unsigned char *)(w * one) %= 23;
  *(unsigned char *)w >>= 1;
  *(unsigned char *)w |= 0x40;
  *(unsigned char *)w ^= 0x0F;
  *(unsigned char *)w &= 0x7E;
  ++*(unsigned char *)w;
  (*(unsigned char *)(w * one))--;
  v[0] = (*(unsigned char *)w)++;
  v[1] = --*(unsigned char *)w;
  for (;;) ;
}
