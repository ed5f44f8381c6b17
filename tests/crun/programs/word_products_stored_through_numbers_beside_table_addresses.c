/* An integer that holds a constant table's address (read through it first) and then a
   data address, made a pointer to plain data: products, quotients and remainders of
   words through it, as it is and worked on, reach the data memory. */
/* dump: r:1 s:2 */
#ifdef __QELC__
typedef unsigned int PN; typedef int i16; typedef long i32;
#else
typedef unsigned long PN; typedef short i16; typedef int i32;
#endif
const unsigned char tc[] = { 1, 2, 3, 0x2C, 5 };
i16 s;
PN one = 1, w;
unsigned char r, sel;

void main(void) {
  w = (PN)&tc[3];
  r = *(unsigned char *)w;
  w = (PN)&s;
  *(i16 *)w = 2500;
  *(i16 *)w *= 5;
  *(i16 *)(w * one) /= 3;
  *(i16 *)w %= 2000;
  for (;;) ;
}
