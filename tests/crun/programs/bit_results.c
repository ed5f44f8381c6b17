/* Bits as the results of functions and as automatic objects. */
/* dump: r1:1 r2:1 r3:1 r4:2 */
bit g1, g2;
unsigned char x = 7, r1, r2, r3;
int r4;

bit is_big(unsigned char v) { return v > 5; }
bit both(void) { return g1 && g2; }
bit first(void) { return g1; }
bit always(void) { return 1; }

unsigned char count_locals(unsigned char v)
{
  bit a, b, c;
  unsigned char n = 0;
  a = v > 2;
  b = v > 4;
  c = !a;
  if (a) n++;
  if (b) n += 2;
  if (c) n += 4;
  return n;
}

void main(void)
{
  g1 = is_big(x);
  g2 = is_big(3);
  r1 = g1 * 2 + g2;
  r2 = both() + first() * 2 + always() * 4;
  g2 = 1;
  if (both()) r2 += 8;
  if (!is_big(2)) r2 += 16;
  r3 = count_locals(1) * 16 + count_locals(5);
  r4 = 100 - first() - (int)is_big(200);
  for (;;) ;
}
