/* A one-file program summing 1 to 4 into a byte. */
unsigned char total;
void main(void)
{
  unsigned char i;
  for (i = 1; i != 5; i++) total += i;
  for (;;) ;
}
