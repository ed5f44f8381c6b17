/* keep, called through the pointer that keeper returns, keeps cbC where fire reads it
   through d2: cbC calls X, which calls fire, which calls cbC again while it waits. */
struct ops { void (*run)(unsigned char); };
struct dev { unsigned char k; const struct ops *ops; };
void fire(struct dev *p, unsigned char x);
void (*keeper(void))(void (*)(unsigned char));
const struct ops *kept_ops(void);
long r1, r2;
struct dev d2;
void X(unsigned char x);
void cbC(unsigned char x) { volatile unsigned char a = x * 3, b = x + 7; if (x > 1) X(x - 1); r1 += a * b; }
void X(unsigned char x) { volatile unsigned char m1 = x + 1, m2 = x + 2, m3 = x * 5; fire(&d2, x); r2 += m1 * m2 + m3; }
void main(void)
{
	void (*reg)(void (*)(unsigned char)) = keeper();
	reg(cbC);
	d2.ops = kept_ops();
	X(3);
	for (;;)
		;
}
