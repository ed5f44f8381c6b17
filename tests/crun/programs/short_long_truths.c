/* 3-byte integers (short long) and truth values: comparisons and "!" stored as 3-byte
   and 4-byte values, and products, quotients and remainders at 3 bytes tested for truth
   and compared with constants and variables, both signs, with a product whose low three
   bytes are 0. The host computes at long long width and keeps the low three bytes (W24,
   W24U) where the target's arithmetic wraps. */
/* dump: t_lt:3 t_ge:3 t_not:3 t_eq:3 t_ulong:4 t_slong:4 flags:2 uflags:1 cnt:1 */
#ifdef __QELC__
typedef short long i24;
typedef unsigned short long u24;
typedef long i32;
#define W24(x) (x)
#define W24U(x) (x)
#else
typedef long long i24;
typedef long long u24;
typedef int i32;
#define W24(x) (((((long long)(x)) & 0xFFFFFF) ^ 0x800000) - 0x800000)
#define W24U(x) (((long long)(x)) & 0xFFFFFF)
#endif
i24 a = 5, b = -6, c = 4096, d = 0, big = 70000;
u24 ua = 100000, ub = 7;
i24 t_lt, t_ge, t_not, t_eq;
i32 t_slong, la = -3;
unsigned long t_ulong;
unsigned short flags;
unsigned char uflags, cnt;

void main(void)
{
  unsigned char i;
  t_lt = a < b;
  t_ge = (a >= b) + 10;
  t_not = !d + !a * 2;
  t_eq = (ua == 100000) - (b != -6);
  t_ulong = ua > ub;
  t_slong = !la;
  if (W24(a * b)) flags |= 1;
  if (W24(c * c)) flags |= 2;
  if (W24(a * b) < 0) flags |= 4;
  if (W24(a * b) == -30) flags |= 8;
  if (W24(big / a) > 13999) flags |= 16;
  if (W24(big / b) >= -11666) flags |= 32;
  if (W24(big % a)) flags |= 64;
  if (W24(big % b) != 4) flags |= 128;
  if (W24(a * c) > big) flags |= 256;
  if (big <= W24(a * c)) flags |= 512;
  if (!W24(d * a)) flags |= 1024;
  if (W24U(ua * ub) > 600000) uflags |= 1;
  if (W24U(ua / ub) == 14285) uflags |= 2;
  if (W24U(ua % ub)) uflags |= 4;
  if (W24U(ua * 200) < 5000000) uflags |= 8;
  for (i = 0; i < 8; i++)
    if (W24((i24)i * b) < -20) cnt++;
  for (;;) ;
}
