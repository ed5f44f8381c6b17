/* Byte results of calls, an array written through FSR, a word sum and initial values. */
unsigned char buf[4];
unsigned int total = 1000;
unsigned char twice(unsigned char x) { return x + x; }
unsigned char bump(unsigned char x) { return twice(x) + 1; }
void main(void)
{
  unsigned char i;
  for (i = 0; i < 4; i++) buf[i] = bump(i);
  for (i = 0; i < 4; i++) total += buf[i];
  for (;;) ;
}
