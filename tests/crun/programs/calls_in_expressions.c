/* Calls whose byte result is used inside an expression; int parameters and int results. */
/* dump: x:1 y:1 z:1 r:1 w1:2 w2:2 w3:2 */
unsigned char x, y = 5, z = 7, r;
unsigned int w1, w2 = 1000, w3;

unsigned char twice(unsigned char v) { return v + v; }
unsigned char inc(unsigned char v) { return v + 1; }
unsigned int wadd(unsigned int a, unsigned int b) { return a + b; }
unsigned int wmix(unsigned char c, unsigned int a) { return a - c; }

void main(void)
{
  x = y + twice(z);
  r = twice(y) - inc(z);
  z = inc(x) + inc(y) + 1;
  w1 = wadd(w2, 234);
  w3 = wmix(y, w1) + w2;
  w2 = wadd(wmix(3, w2), 0x100);
  if (twice(y) == 10)
    r |= 0x80;
  for (;;) ;
}
