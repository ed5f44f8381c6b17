/* Functions whose locals wait while they call out of the module: main's helper and
   module b's relay call later, a function of this module, meanwhile. */
int helper(int v);
int relay(int v);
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
int across(int a)
{
	volatile int keep = a + 300;
	int r = relay(a);
	return r + keep;
}
