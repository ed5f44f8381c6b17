/* Global byte arrays indexed by a byte variable: reads, writes and compound updates. */
/* dump: buf:8 tab:4 sum:1 last:1 i:1 n:1 */
unsigned char buf[8];
unsigned char tab[4];
unsigned char sum, last, i, k = 2, n;

void main(void)
{
  for (i = 0; i < 4; i++)
    tab[i] = i + 10;
  for (i = 0; i < 8; i++)
    buf[i] = i + 3;
  for (i = 0; i < 4; i++)
    sum += tab[i];
  buf[k] = 99;
  last = buf[k + 1];
  tab[k] += 5;
  buf[7] = tab[k];
  tab[k - 1] |= 0x80;
  buf[k]++;
  for (i = 0; i < 8; i++)
    if (buf[i] > 6)
      n++;
  for (;;) ;
}
