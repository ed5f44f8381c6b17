/* A function that fits a QEL12 page only where the constant tables, which the linker
   puts at the start of a page, do not lie: on Q12A the other page starts with the reset
   code, so it is written in parts over the pages (the linker refused the tables, 1347). */
/* dump: sum:2 mix:1 total:2 */
volatile unsigned char v;
unsigned int sum, total;
unsigned char mix;
const unsigned char weights[4] = {3, 1, 4, 1};

#define S1(k) v = k; sum += v; if (v & 1) mix ^= v; else mix += 3;
#define S4(k) S1(k) S1(k + 1) S1(k + 2) S1(k + 3)

void plain(void)
{
  S4(1) S4(5) S4(9) S4(13) S4(17) S4(21) S4(25)
  S4(29) S4(33) S1(37) S1(38) S1(39)
}

void main(void)
{
  unsigned char i;
  plain();
  for (i = 0; i < 4; i++) total += weights[(mix + i) & 3] * sum;
  for (;;) ;
}
