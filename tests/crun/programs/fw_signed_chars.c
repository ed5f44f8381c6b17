/* Signed char arithmetic with its promotions: sums that pass 127, products, division
   and remainder toward zero, shifts of negatives, compares of mixed signs. */
/* dump: sum:2 sum8:1 prod:2 quo:1 rem:1 shr:1 cmp:1 avg:1 clamp:1 neg:2 */
signed char data[6] = { 100, 90, -128, -1, 127, -50 };
int sum, prod, neg;
signed char sum8, quo, rem, shr, avg, clamp;
unsigned char cmp;

signed char clamp8(const int v) { return v > 127 ? 127 : v < -128 ? -128 : (signed char)v; }

void main(void)
{
  unsigned char i;
  unsigned char u = 200;
  signed char a = -100, b = 7;
  sum = 0;
  sum8 = 0;
  for (i = 0; i < 6; i++) { sum += data[i]; sum8 += data[i]; }
  prod = data[0] * data[2];
  quo = a / b;
  rem = a % b;
  shr = a >> 2;
  cmp = (a < u) | (data[3] < 0) << 1 | ((unsigned char)data[3] > 200) << 2 | (b > a) << 3;
  avg = (signed char)((data[0] + data[1]) / 2);
  clamp = clamp8(data[0] + data[4]);
  neg = -data[2];
  for (;;) ;
}
