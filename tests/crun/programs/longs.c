/* 4-byte longs: assignment, + - & | ^, compound forms, comparisons with 0 and between longs. */
/* dump: a:4 b:4 c:4 d:4 e:4 f:4 s1:4 s2:4 flags:1 flags2:1 */
unsigned long a = 0x12345678, b = 0x0FEDCBA9, c, d, e = 0xFFFFFFFF, f;
long s1 = -100000, s2 = 70000;
unsigned char flags, flags2;
unsigned long p = 0x01000000, q = 0x00FFFFFF;
long n1 = -1, n2 = 1;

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
  if (d != 0) flags |= 1;
  if (e == 0) flags |= 2;
  if (a == b) flags |= 4;
  if (a != b) flags |= 8;
  if (a < b) flags |= 16;
  if (s2 < s1) flags |= 32;
  if (s1 >= 0) flags |= 64;
  if (c > d) flags |= 128;
  if (p > q) flags2 |= 1;
  if (p <= q) flags2 |= 2;
  if (n1 < n2) flags2 |= 4;
  if (n1 > n2) flags2 |= 8;
  if (n2 <= n1) flags2 |= 16;
  if (q >= 0x00FFFFFF) flags2 |= 32;
  if (q < 0x00FFFFFF) flags2 |= 64;
  if (n1 >= -1) flags2 |= 128;
  for (;;) ;
}
