/* longs.c's first half for QEL12's one page of code per function: 4-byte assignment,
   + - & | ^ and their compound forms. */
/* dump: a:4 b:4 c:4 d:4 e:4 f:4 s1:4 s2:4 */
unsigned long a = 0x12345678, b = 0x0FEDCBA9, c, d, e = 0xFFFFFFFF, f;
long s1 = -100000, s2 = 70000;

void main(void)
{
  c = a;
  d = 0;
  f = 0x00ABCDEF;
  c = a + b;
  d = a - b;
  e = e + 1;
  a += b;
  b -= 0x10000;
  f = f & a;
  f |= 0x80000001;
  c ^= d;
  d = c | b;
  e = a ^ 0xFF00FF00;
  a &= 0xFFFF;
  s1 = s1 + s2;
  s2 = s2 - 200000;
  for (;;) ;
}
