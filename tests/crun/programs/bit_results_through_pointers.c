/* Functions with a bit result called through pointers: a table of them, a pointer
   handed in, the results tested and used as values. */
/* dump: r1:1 r2:1 r3:2 */
unsigned char r1, r2;
int r3;
volatile unsigned char k = 2;

bit is_odd(unsigned char v) { return v & 1; }
bit is_big(unsigned char v) { return v > 100; }
bit (*const tests[2])(unsigned char) = { is_odd, is_big };
bit (*pick)(unsigned char) = is_big;

unsigned char count(bit (*t)(unsigned char), unsigned char from, unsigned char n)
{
  unsigned char c = 0;
  while (n--)
    if (t(from++)) c++;
  return c;
}

void main(void)
{
  r1 = tests[0](7) + tests[1](7) * 2 + tests[k - 1](200) * 4 + pick(150) * 8;
  r2 = count(is_odd, 3, 5) * 16 + count(tests[1], 99, 4);
  r3 = 1000 - (int)pick(k) - (tests[0](k + 1) ? 300 : 0);
  for (;;) ;
}
