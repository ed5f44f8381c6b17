/* Conditional expressions at every width: results of char, int and long, signed and
   unsigned, nested, as arguments, with mixed-width arms and used as conditions. */
/* dump: c1:1 c2:1 i1:2 i2:2 l1:4 l2:4 mixed:4 nested:2 arg:2 cond:1 sc:1 */
unsigned char c1, c2, cond;
signed char sc;
int i1, i2, nested, arg;
long l1, l2, mixed;
unsigned char pick8(unsigned char f, unsigned char a, unsigned char b) { return f ? a : b; }
int twice(int v) { return v * 2; }

void main(void)
{
  unsigned char k;
  volatile unsigned char f = 1, g = 0;
  signed char s = -7;
  int w = -1234;
  long L = 100000l;
  c1 = f ? 0xA5 : 0x11;
  c2 = g ? 0xA5 : pick8(f, 3, 4) + 0x10;
  i1 = s < 0 ? -s * 100 : s;
  i2 = g ? w : (int)(w >> 2);
  l1 = f ? L * 3 : -L;
  l2 = (w < 0 ? L : 0l) - (g ? 1 : 70000l);
  mixed = f ? s : L;
  mixed += g ? (long)c1 : (unsigned short)w;
  nested = 0;
  for (k = 0; k < 7; k++) nested += k < 2 ? 1 : k < 4 ? 10 : k == 5 ? 100 : 1000;
  arg = twice(f ? w : 7) + twice(g ? w : 7);
  cond = (f ? g : 1) ? 0x22 : 0x33;
  sc = (signed char)(s > -8 ? s * 3 : s / 2);
  for (;;) ;
}
