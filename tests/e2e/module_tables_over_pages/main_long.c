/* Reads a table longer than a page of a module compiled on its own: through the module's
   functions and through pointers that it hands over. */
unsigned char long_at(unsigned int i);
const char *long_from(unsigned int i);
unsigned int r1, r2, r3;
volatile unsigned int k = 1000;
void main(void)
{
	const char *q = long_from(0);
	unsigned int i;
	r1 = 0;
	for (i = 0; i < 2304; i++)
		r1 = (r1 << 1) + (r1 >> 15) + (unsigned char)q[i];
	r2 = long_at(k) + long_at(k + 290) * 256u;
	r3 = *long_from(k + 1234);
	for (;;)
		;
}
