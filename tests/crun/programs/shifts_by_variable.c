/* Shifts by a byte variable: bytes, words and longs, signed and unsigned, counts 0 up. */
/* dump: b:1 sb:1 w:2 sw:2 l:4 sl:4 m:4 v:2 n:1 */
unsigned char b = 0x81, sb_n = 3, n = 0, k = 5;
signed char sb = -64;
unsigned int w = 0x8001, v, w2 = 0xF00F;
int sw = -20000;
unsigned long l = 0x80000001, m;
long sl = -1000000;

void main(void)
{
  b <<= n;
  b >>= k;
  sb >>= sb_n;
  w <<= sb_n;
  sw >>= k;
  l >>= k;
  sl >>= k;
  m = 1;
  m |= (unsigned long)1 << k;
  m |= (unsigned long)3 << (k + 20);
  v = w2 >> k;
  v ^= (unsigned int)sw << n;
  for (;;) ;
}
