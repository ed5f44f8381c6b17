/* A byte holding a data address (QEL12's data addresses are one byte) made a pointer
   straight away, with no pointer variable between: stores, compound stores and reads
   through it, from a global, a parameter and a sum, reach the object in any bank. */
/* dump: a:2 b:2 r:4 */
unsigned char a[2];
bank1 unsigned char b[2];
unsigned char r[4];
#ifdef __QELC__
typedef unsigned char PB;
#else
typedef unsigned long PB;
#endif
PB pa, pb;

void put(PB at, unsigned char v) { *(unsigned char *)at = v; }
unsigned char get(PB at) { return *(unsigned char *)at; }

void main(void)
{
  pa = (PB)&a[1];
  pb = (PB)&b[0];
  *(unsigned char *)pa = 4;
  *(unsigned char *)pb = 9;
  *(unsigned char *)pb += 30;
  put(pa - 1, 7);
  put(pb + 1, get(pa) + 1);
  r[0] = *(unsigned char *)pa;
  r[1] = *(unsigned char *)pb;
  r[2] = get(pb + 1);
  r[3] = *(unsigned char *)(PB)(pa - 1) | 0x80;
  for (;;) ;
}
