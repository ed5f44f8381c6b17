/* longs.c's comparisons for QEL12, second half: both signs, against constants. */
/* dump: flags2:1 */
unsigned char flags2;
unsigned long p = 0x01000000, q = 0x00FFFFFF;
long n1 = -1, n2 = 1;

void main(void)
{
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
