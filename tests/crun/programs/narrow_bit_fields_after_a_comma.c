/* dump: below:1 div:2 prod:2 nested:1 arm:1 stored:1 neg:2 sum:4 */
/* An unsigned bit-field narrower than int, as the right operand of a comma, keeps the
   promotion to int that the field alone has: compared with a negative int, divided by
   one and multiplied into a negative product, it computes signed (it compared unsigned:
   csmith seed 187606). */
struct fields { unsigned f15 : 15; unsigned f9 : 9; };
struct fields s = { 3, 5 };
volatile struct fields vs;
int k = -1088, z = 1;
long l = -70000L;
unsigned char below, nested, arm, stored;
int div, prod, neg;
long sum;

void main(void)
{
  below = ((z, s.f15) <= k) | ((z, s.f9) < -1) << 1 | ((0, vs.f15) <= k) << 2;
  div = (z, s.f15) / -2 + (z, s.f9) / -3;
  prod = ((z, s.f15) * -5 < 0) + ((z, s.f9) * -1 < -1) * 2;
  nested = ((z, (k, s.f15)) < k) | (((z, s.f9), (k, s.f15)) < -7) << 1;
  arm = ((z ? (k, s.f15) : 0) < k) | ((z ? 1 : (k, s.f9)) < k) << 1;
  stored = ((z, s.f15 = 9) < k) | ((z, s.f9 += 2) < -1) << 1;
  neg = -(z, s.f15) >> 1;
  sum = (z, s.f15) + l;
  for (;;) ;
}
