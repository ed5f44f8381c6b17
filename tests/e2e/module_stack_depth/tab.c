/* A read of the module's constant table: a call of the table routine. */
const unsigned char squares[8] = {0, 1, 4, 9, 16, 25, 36, 49};
int later(int a, int b)
{
	volatile int i = (a + b) & 7;
	return squares[i] + b;
}
