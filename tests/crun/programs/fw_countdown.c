/* Loops that count down with while (n--) at each width, as delays and copies do, and
   the value of the counter after the loop. */
/* dump: copied:2 n8_end:1 n16_end:2 n32_end:4 steps8:1 steps16:2 steps32:2 pre:1 dst_sum:2 */
unsigned char src[10], dst[10];
unsigned char n8_end, steps8, pre;
unsigned int n16_end, steps16, copied, dst_sum;
unsigned long n32_end;
unsigned int steps32;

void copy(unsigned char *d, const unsigned char *s, unsigned char n)
{
  while (n--) *d++ = *s++;
}

void main(void)
{
  unsigned char n8, i;
  unsigned int n16;
  unsigned long n32;
  signed char s8;
  for (i = 0; i < 10; i++) src[i] = i * 11 + 3;
  copy(dst, src, 10);
  copy(dst + 1, src + 7, 3);
  dst_sum = 0;
  for (i = 0; i < 10; i++) dst_sum = dst_sum * 3 + dst[i];
  copied = 0;
  n8 = 200;
  while (n8--) steps8++;
  n8_end = n8;
  n16 = 300;
  while (n16--) { steps16++; copied += 2; }
  n16_end = n16;
  n32 = 1500ul;
  while (n32--) if ((n32 & 0xFF) == 0) steps32++;
  n32_end = n32;
  s8 = 5;
  pre = 0;
  while (--s8 > -3) pre += 2;
  pre += (unsigned char)s8;
  for (;;) ;
}
