/* A difference of two pointers is an int: beside a long, a short long or an unsigned
   int the usual conversions give the other operand's type. It took the pointer-sized
   type whatever the other operand was, so that long + (p - q) was computed in two bytes
   and sign-extended, and (p - q) / 2u divided with the sign. The unsigned results are
   the target's (16-bit int) and only checked there. */
/* dump: r_sum:4 r_const:4 r_ul:4 r_mul:4 r_acc:4 r_sub:4 r_cond:4 r_arg:4 r_s24:3 r_int:2 */
/* expect: r_udiv:2=32733 r_ult:1=0 r_umod:2=3 r_uge:1=1 */
#ifdef __QELC__
typedef short long i24;
#else
typedef long long i24;
#endif
long longs[6] = {1, 2, 0x70001L, 0x12345678L, 5, -0x10000L};
char bytes[70];
long r_sum, r_const, r_mul, r_acc, r_sub, r_cond, r_arg;
unsigned long r_ul;
i24 r_s24;
int r_int;
unsigned r_udiv, r_umod;
unsigned char r_ult, r_uge;
volatile unsigned char k = 1;

long twice(long v) { return v * 2; }

void main(void)
{
  long *lp = &longs[3];
  char *p1 = &bytes[69], *p2 = bytes;
  r_sum = *lp + (lp - longs);
  r_const = (lp - longs) - 0x10000L;
  r_ul = 0xFFFF0000UL + (lp - &longs[1]);
  r_mul = (p1 - p2) * 100000L;
  r_acc = longs[3];
  r_acc += lp - longs;
  r_acc -= (&longs[5] - lp) * 0x20000L;
  r_sub = longs[5] - (lp - longs);
  r_cond = k ? (lp - longs) : 100000L;
  r_cond += k ? 100000L : (lp - longs);
  r_arg = twice((p2 - p1) + 0x10000L);
  r_s24 = (lp - longs) + (i24)0x100000;
  r_int = (p2 - p1) + (lp - longs) * 3;
  r_udiv = (p2 - p1) / 2u;
  r_ult = (p2 - p1) < 1u;
  r_umod = (p2 - p1) % 7u;
  r_uge = (p2 - p1) >= 0x8000u;
  for (;;) ;
}
