/* Byte shifts by constants inside expressions: the shifted operand keeps its value. */
/* dump: a:1 b:1 c:1 d:1 e:1 s:1 t:1 v:1 */
unsigned char a = 0xB7, b = 0xB7, c, d, e = 0x3C;
signed char s = -77, t, v;

void main(void)
{
  b ^= b >> 4;
  b ^= b >> 2;
  b ^= b >> 1;
  c = (a << 1) | (a >> 7);
  d = (a << 3) + (a >> 5) + (e << 4) + (e >> 6);
  t = (s >> 3) + (s >> 1);
  v = (s >> 4) ^ (s >> 7) ^ (s << 2);
  e = (e << 7) | (e >> 3) | (e << 6) | (e << 5) | (e << 2);
  for (;;) ;
}
