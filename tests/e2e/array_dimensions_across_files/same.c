/* Declares the table with its own dimension and without one. */
extern const unsigned char table[12];
int r1, r2;
int pick(int i);
void main(void)
{
	r1 = table[11] * 10 + table[5];
	r2 = pick(7);
	for (;;)
		;
}
