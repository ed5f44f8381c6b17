/* A pointer's bytes passed as arguments worked on with another integer first
   ("put(i, zero | b)", "put(i, key ^ b)", through a function pointer, as a variable
   argument, a whole pointer made an int and added to): the callee that puts the bytes
   together again gets a pointer to the objects the first pointed to, whichever operand
   the bytes came in as, and the stores through it reach them in their banks. */
/* dump: a:4 b:4 */
#include <stdarg.h>
bank2 unsigned short a[2];
bank3 unsigned short b[2];
typedef unsigned short *P;
#ifdef __QELC__
typedef unsigned int PI;
#else
typedef unsigned long PI;
#endif
union bytes { P p; unsigned char b[sizeof(P)]; PI w; } from, d0, d1, d2, d3, d4, d5;
unsigned char key = 0x5A, zero;
#define SET(q, n) { *(q) |= 1u << (n); }

void put0(unsigned char i, unsigned char c) { d0.b[i] = c; }
void put1(unsigned char i, unsigned char c) { d1.b[i] = c ^ key; }
void put2(unsigned char i, unsigned char c) { d2.b[i] = c; }
void put3(unsigned char i, unsigned char c) { d3.b[i] = c; }
void (*through)(unsigned char, unsigned char);
void put4(unsigned char n, ...)
{
  va_list ap;
  unsigned char i;
  va_start(ap, n);
  for (i = 0; i < n; i++) d4.b[i] = (unsigned char)va_arg(ap, int);
  va_end(ap);
}
void keep5(PI w) { d5.w = w; }

void main(void)
{
  unsigned char i;
  through = put3;
  from.p = &a[0];
  for (i = 0; i < sizeof(P); i++) put0(i, zero | from.b[i]);
  from.p = &b[0];
  for (i = 0; i < sizeof(P); i++) put1(i, key ^ from.b[i]);
  from.p = &a[1];
  for (i = 0; i < sizeof(P); i++) put2(i, zero + from.b[i]);
  from.p = &b[1];
  for (i = 0; i < sizeof(P); i++) through(i, zero ^ from.b[i]);
  from.p = &a[0];
#ifdef __QELC__
  put4(sizeof(P), zero + from.b[0], zero + from.b[1]);
#else
  d4.p = from.p;
#endif
  from.p = &b[0];
  keep5(zero + from.w);
  SET(d0.p, 0)
  SET(d1.p, 1)
  SET(d2.p, 2)
  SET(d3.p, 3)
  SET(d4.p, 4)
  SET(d5.p, 5)
  for (;;) ;
}
