/* longs.c's comparisons for QEL12, first half: with 0 and between longs, on values like
   the ones that its arithmetic (longs_arith.c) leaves. */
/* dump: d:4 e:4 flags:1 */
unsigned long a = 0x0000CF12, b = 0x0FECCBA9, c = (0x12345678 + 0x0FEDCBA9) ^ (0x12345678 - 0x0FEDCBA9),
              d, e;
long s1 = -30000, s2 = -130000;
unsigned char flags;

void main(void)
{
  d = c | b;
  e = (0x12345678 + 0x0FEDCBA9) ^ 0xFF00FF00;
  if (d != 0) flags |= 1;
  if (e == 0) flags |= 2;
  if (a == b) flags |= 4;
  if (a != b) flags |= 8;
  if (a < b) flags |= 16;
  if (s2 < s1) flags |= 32;
  if (s1 >= 0) flags |= 64;
  if (c > d) flags |= 128;
  for (;;) ;
}
