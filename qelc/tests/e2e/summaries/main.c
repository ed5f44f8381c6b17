/* Sums 1..10, keeps a count and a wider value (no calls: the 12-bit chips take it as it is). */
unsigned char total, steps;
unsigned int wide;
void main(void)
{
  unsigned char i;
  for (i = 1; i != 11; i++) {
    total += i;
    steps++;
  }
  wide = total + 1000;
  for (;;) ;
}
