/* A first program: sums the bytes 1..20 through a function call and stops. */
/* chips: Q12A Q14A Q14EA */
/* expect: total:1=0xD2 steps:1=20 */
unsigned char total, steps;

unsigned char add(unsigned char a, unsigned char b) { return a + b; }

void main(void)
{
  unsigned char i;
  for (i = 1; i != 21; i++) {
    total = add(total, i);
    steps++;
  }
  for (;;) ;
}
