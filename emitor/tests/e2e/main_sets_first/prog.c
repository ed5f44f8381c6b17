/* main stores first and sum before calling peek, and sets later only after it. */
unsigned int first, later, sum;
unsigned char peeked;
unsigned char peek(void) { return later; }
void main(void)
{
  first = 1000;
  sum = first + 1;
  peeked = peek();
  later = 3;
  for (;;) ;
}
