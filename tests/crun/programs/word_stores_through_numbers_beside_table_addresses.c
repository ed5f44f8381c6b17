/* An integer that holds a constant table's address (read through it first) and then a
   data address, made a pointer to plain data: plain, additive, bitwise and shifting
   stores, increments and decrements of words through it, as it is and worked on, reach
   the data memory. */
/* dump: r:1 s:2 v:2 */
#ifdef __QELC__
typedef unsigned int PN; typedef int i16; typedef long i32;
#else
typedef unsigned long PN; typedef short i16; typedef int i32;
#endif
const unsigned char tc[] = { 1, 2, 3, 0x2C, 5 };
i16 s;
unsigned char v[2];
PN one = 1, w;
unsigned char r, sel;

void main(void) {
  w = (PN)&tc[3];
  r = *(unsigned char *)w;
  w = (PN)&s;
  *(i16 *)w = 700;
  *(i16 *)(w * one) += 300;
  *(i16 *)w -= 7;
  *(i16 *)w <<= 2;
  *(i16 *)(w | sel) >>= 1;
  *(i16 *)w |= 0x4001;
  *(i16 *)w ^= 0x0F0F;
  *(i16 *)w &= 0x7FFE;
  ++*(i16 *)w;
  (*(i16 *)(w * one))--;
  v[0] = (unsigned char)(*(i16 *)w)++;
  v[1] = (unsigned char)(--*(i16 *)w >> 8);
  for (;;) ;
}
