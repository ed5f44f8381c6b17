/* keep keeps cbC where fire reads it through d2; X calls fire. */
struct ops { void (*run)(unsigned char); };
struct dev { unsigned char k; const struct ops *ops; };
void fire(struct dev *p, unsigned char x);
void keep(void (*f)(unsigned char));
const struct ops *kept_ops(void);
long r1, r2;
struct dev d2;
void cbC(unsigned char x) { volatile unsigned char a = x * 3, b = x + 7; r1 += a * b; }
void X(unsigned char x) { volatile unsigned char m1 = x + 1, m2 = x + 2, m3 = x * 5; fire(&d2, x); r2 = m1 * m2 + m3; }
void main(void)
{
	keep(cbC);
	d2.ops = kept_ops();
	X(4);
	for (;;)
		;
}
