/* Functions that call out of the module while their locals wait. */
int helper(int v);
int later(int a, int b)
{
	volatile int x = a * 3, y = b + 5;
	return x + y;
}
int outer(int a)
{
	volatile int keep = a + 1000, also = a * 2;
	int r = helper(a);
	return r + keep + also + a;
}
