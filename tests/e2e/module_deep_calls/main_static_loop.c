/* d points to the operations of hold.c, whose static callback calls helper: helper calls
   fire, which calls helper again while it waits. */
struct ops { void (*run)(unsigned char); };
struct dev { unsigned char k; const struct ops *ops; };
extern const struct ops xo;
void fire(struct dev *p, unsigned char x);
long r1;
struct dev d = { 1, &xo };
void helper(unsigned char x)
{
	volatile unsigned char m = x + 1;
	if (x)
		fire(&d, x - 1);
	r1 = r1 * 3 + m;
}
void main(void)
{
	helper(3);
	for (;;)
		;
}
