/* fill keeps a counter and an int sum across six iterations; once calls next into a and b, which
   are never read. */
unsigned char table[6];
int total;
unsigned char seed;
unsigned char next(void) { return seed + 1; }
void fill(void)
{
  unsigned char i;
  int sum;
  sum = 0;
  for (i = 0; i < 6; i++) {
    table[i] = i + seed;
    sum += table[i];
  }
  total = sum;
}
void once(void)
{
  unsigned char a, b, spare;
  a = next();
  b = next();
}
void main(void) { fill(); once(); for (;;) ; }
