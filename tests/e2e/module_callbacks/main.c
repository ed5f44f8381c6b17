/* The main module: it calls the functions of module a, which call back into it and into
   module b, and both enter module a again while its first function waits. */
int later(int a, int b);
int outer(int a);
int across(int a);
int r1, r2, r3, r4;
int helper(int v) { return later(v + 7, v + 9) + 1; }
void main(void)
{
	r1 = outer(10);
	r2 = later(1, 2);
	r3 = outer(20);
	r4 = across(30);
	for (;;)
		;
}
