/* Bits placed in the banks and arrays larger than a bank in linear memory: the linear
   runs must leave alone the bytes that hold the bits, and each other. Every array is
   filled, every bit set to a pattern, then all are read back. */
/* dump: sum_a:2 sum_b:2 sum_c:2 bits_ok:1 */
bit f0, f1, f2, f3, f4, f5, f6, f7, f8, f9;
unsigned char a[120];
unsigned char b[100];
unsigned char c[81];
unsigned int sum_a, sum_b, sum_c;
unsigned char bits_ok;

void main(void) {
  unsigned char i;
  f0 = 1; f1 = 0; f2 = 1; f3 = 1; f4 = 0; f5 = 1; f6 = 0; f7 = 0; f8 = 1; f9 = 1;
  for (i = 0; i < sizeof a; i++) a[i] = 0xFF;
  for (i = 0; i < sizeof b; i++) b[i] = 0x0F;
  for (i = 0; i < sizeof c; i++) c[i] = 0x33;
  sum_a = sum_b = sum_c = 0;
  for (i = 0; i < sizeof a; i++) sum_a += a[i];
  for (i = 0; i < sizeof b; i++) sum_b += b[i];
  for (i = 0; i < sizeof c; i++) sum_c += c[i];
  bits_ok = f0 && !f1 && f2 && f3 && !f4 && f5 && !f6 && !f7 && f8 && f9;
  for (;;) ;
}
