/* Calls outer twice and later once; outer calls helper here, which calls later. */
int later(int a, int b);
int outer(int a);
int r1, r2, r3;
int helper(int v) { return later(v + 7, v + 9) + 1; }
void main(void)
{
	r1 = outer(10);
	r2 = later(1, 2);
	r3 = outer(20);
	for (;;)
		;
}
