/* Hands the table of tab.as to a module compiled on its own, which reads it through a
   pointer. */
extern const unsigned char tab[];
unsigned char sum_ptr(const unsigned char *p, unsigned char n);
unsigned char r3, sum;
void main(void)
{
	sum = sum_ptr(tab, 4);
	r3 = sum_ptr(tab + 3, 1);
	for (;;)
		;
}
