/* The main module of the two-module project for Q12B's 25 bytes of RAM: it calls into
   m2 and owns counter. */
unsigned char scale(unsigned char v);
unsigned int widen(unsigned char a, unsigned int b);
unsigned char counter;
unsigned char r1;
unsigned int r2;
void main(void)
{
	r1 = scale(5);
	r2 = widen(200, 1000);
	for (;;)
		;
}
