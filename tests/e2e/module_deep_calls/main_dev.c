/* fire and fire_cur reach the handler of myops, cbA; cbB, which calls both, has the
   handler's type and leaves the module, but only to be called by call1. */
struct ops { void (*run)(unsigned char); };
struct dev { unsigned char k; const struct ops *ops; };
extern struct dev *cur;
void fire(struct dev *p, unsigned char x);
void fire_cur(unsigned char x);
void call1(void (*f)(unsigned char), unsigned char x);
long r1;
void cbA(unsigned char x) { r1 += x; }
const struct ops myops = { cbA };
struct dev d = { 1, &myops };
void cbB(unsigned char x)
{
	unsigned char m = x + 1;
	fire(&d, x);
	fire_cur(x);
	r1 = r1 * 5 + m;
}
void main(void)
{
	cur = &d;
	call1(cbB, 3);
	fire(&d, 2);
	for (;;)
		;
}
