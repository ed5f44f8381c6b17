/* The tables hold add and mul; both, which calls every table, goes to call1 only. */
struct table { unsigned char n; void (*tab[3])(unsigned char); };
struct holder { struct table *t; };
extern struct table s;
extern struct table *tp;
void run_s(unsigned char i, unsigned char x);
void run_tp(unsigned char i, unsigned char x);
void run_h(const struct holder *h, unsigned char i, unsigned char x);
void call1(void (*f)(unsigned char), unsigned char x);
long r1;
void add(unsigned char x) { r1 += x; }
void mul(unsigned char x) { r1 *= x; }
struct table mine = { 2, { add, mul, add } };
struct holder h = { &mine };
void both(unsigned char x)
{
	unsigned char m = x + 3;
	run_s(0, x);
	run_tp(1, x);
	run_h(&h, 2, m);
	r1 = r1 * 10 + m;
}
void main(void)
{
	s.tab[0] = mul;
	tp = &mine;
	r1 = 1;
	call1(both, 2);
	for (;;)
		;
}
