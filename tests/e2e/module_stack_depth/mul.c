/* A multiplication by the module's own copy of the run-time routine. */
int later(int a, int b)
{
	volatile int x = a * b, y = b + 5;
	return x + y;
}
