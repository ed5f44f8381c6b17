/* The call through stab.c's table comes back to helper, whose long multiply's frame must
   lie above twice's: k waits across the calls. */
struct table { void (*tab[2])(unsigned char); };
extern struct table s;
long r1;
unsigned char m = 5;
void helper(unsigned char x) { r1 = r1 * 3 + m + x; }
void twice(unsigned char x)
{
	volatile unsigned char k = x * 2;
	s.tab[0](x);
	s.tab[1](x);
	r1 += k;
}
void main(void)
{
	r1 = 1;
	twice(3);
	for (;;)
		;
}
