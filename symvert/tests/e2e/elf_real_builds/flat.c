/* Sets a to 3 and b to 3^4 = 7, then counts c down to zero. */
unsigned char a, b;
static unsigned char c;
void main(void)
{
  a = 3;
  b = a ^ 4;
  c = b;
  while (c) c--;
}
