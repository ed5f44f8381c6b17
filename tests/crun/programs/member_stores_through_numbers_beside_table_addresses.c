/* An integer that holds a constant table's address (read through it first) and then a
   data address, made a pointer to plain data: plain and compound stores into the byte,
   word and long members of a structure through it, as it is and worked on, reach the
   data memory. */
/* dump: r:1 m:7 v:2 */
#ifdef __QELC__
typedef unsigned int PN; typedef int i16; typedef long i32;
#else
typedef unsigned long PN; typedef short i16; typedef int i32;
#endif
const unsigned char tc[] = { 1, 2, 3, 0x2C, 5 };
struct rec { i32 c; i16 b; unsigned char a; };
struct rec m;
unsigned char v[2];
PN one = 1, w;
unsigned char r, sel;

void main(void) {
  w = (PN)&tc[3];
  r = *(unsigned char *)w;
  w = (PN)&m;
  ((struct rec *)w)->a = 4;
  ((struct rec *)(w * one))->a += 9;
  ((struct rec *)w)->b = -5;
  ((struct rec *)w)->b *= 7;
  ((struct rec *)(w | sel))->b |= 0x100;
  ((struct rec *)w)->c = 123456L;
  ((struct rec *)w)->c -= ((struct rec *)w)->b;
  v[0] = ++((struct rec *)w)->a;
  v[1] = (unsigned char)((struct rec *)(w * one))->c--;
  for (;;) ;
}
