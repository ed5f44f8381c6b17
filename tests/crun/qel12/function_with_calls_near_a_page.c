/* A function a little under a QEL12 page as measured, on Q12A, whose calls each add a
   page selection before and after them, so that it passes the page once written: it is
   written in parts over the pages (the linker refused it, 1347). */
/* dump: sum:2 mix:1 */
volatile unsigned char v;
unsigned int sum;
unsigned char mix;

unsigned char up(unsigned char x) { return x + 1; }
unsigned char flip(unsigned char x) { return x ^ 0x5A; }
unsigned char half(unsigned char x) { return x >> 1; }

#define S1(k) v = k; sum += v; if (v & 1) mix ^= v; else mix += 3;
#define C1(k, f) S1(k) mix += f(mix);
#define C3(k) C1(k, up) C1(k + 1, flip) C1(k + 2, half)

void calls(void)
{
  C3(1) C3(4) C3(7) C3(10) C3(13) C3(16) C1(19, up)
  C3(20) C1(23, flip) C1(24, half)
}

void main(void)
{
  calls();
  for (;;) ;
}
