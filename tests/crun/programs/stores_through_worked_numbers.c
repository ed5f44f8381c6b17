/* Stores and reads straight through a number worked on and made a pointer
   ("*(char *)(n | k)", "*(char *)(n << s)", "*(char *)((hi << 8) | lo)"), with no
   pointer variable between: each reaches the object at that address, in any bank. */
/* dump: a:2 b:2 c:2 r:4 */
bank2 unsigned char a[2];
bank3 unsigned char b[2];
unsigned char c[2];
unsigned char r[4];
unsigned char zero, one = 1;
#ifdef __QELC__
typedef unsigned int PI;
#else
typedef unsigned long PI;
#endif
PI all = ~(PI)0;

void main(void)
{
  PI w;
  unsigned char hi, lo;
  a[0] = 1; a[1] = 2; b[0] = 3; b[1] = 4; c[0] = 5; c[1] = 6;
  w = (PI)&a[1];
  *(unsigned char *)(w | zero) += 0x10;
  w = (PI)&b[0];
  *(unsigned char *)(w ^ zero) += 0x20;
  w = (PI)&b[1];
  *(unsigned char *)(w & all) += 0x30;
  w = (PI)&a[0];
  *(unsigned char *)(w * one) += 0x40;
  w = (PI)&c[1];
  *(unsigned char *)(w << zero) = 0x50;
  w = (PI)&b[0];
  r[0] = *(unsigned char *)(w | zero);
  w = (PI)&a[1];
  r[1] = *(unsigned char *)(w << zero);
  w = (PI)&b[1];
  hi = (unsigned char)(w >> 8);
  lo = (unsigned char)w;
#ifdef __QELC__
  *(unsigned char *)((PI)hi << 8 | lo) += 0x60;
  r[2] = *(unsigned char *)((PI)hi << 8 | lo);
#else
  *(unsigned char *)((w & ~(PI)0xFFFF) | (PI)hi << 8 | lo) += 0x60;
  r[2] = *(unsigned char *)((w & ~(PI)0xFFFF) | (PI)hi << 8 | lo);
#endif
  w = (PI)&c[0];
  r[3] = *(unsigned char *)~~w;
  for (;;) ;
}
