/* helper calls through the table of stab.c, whose first function calls helper again
   while it waits. */
struct table { void (*tab[2])(unsigned char); };
extern struct table s;
long r1;
void helper(unsigned char x)
{
	volatile unsigned char m = x + 1;
	if (x)
		s.tab[0](x - 1);
	r1 = r1 * 3 + m;
}
void main(void)
{
	helper(3);
	s.tab[1](1);
	for (;;)
		;
}
