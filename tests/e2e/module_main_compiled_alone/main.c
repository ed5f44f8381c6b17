/* Calls the other modules by name, hands them the callbacks mysub and mymul, and hands them
   pointers into a RAM array. */
typedef int (*cb_t)(int, int);
void reg(cb_t f);
int fire(int a, int b);
int apply(cb_t f, int a);
void setup(unsigned char which);
int run(int a, int b);
long big(long a, long b);
int sum(const int *p, unsigned char n);
void fill(int *p, unsigned char n, int v);
long go(long v, unsigned char i);
static int mysub(int a, int b) { return a - b; }
int mymul(int a, int b) { return a * b; }
long scale(long v, int k) { return v * k - 2; }
volatile long x = 100000;
int a[5];
int r1, r2, r3, r4, r5, r6, r7;
long l1, l2, l3;
void main(void)
{
	reg(mysub);
	/* fire calls the saved mysub, which gives 42, and fire adds 1, so r1 is 43. */
	r1 = fire(50, 8);
	r2 = apply(mymul, 7);
	setup(1);
	r3 = run(5, 9);
	setup(0);
	r4 = run(5, 9);
	l1 = big(x, 7);
	fill(a, 5, 10);
	r5 = sum(a, 5);
	r6 = sum(a + 1, 3);
	/* scale(70000, 3) is 209998, and go adds 1. */
	l2 = go(70000, 1);
	/* go(5, 0) gets a null pointer and returns -1, and scale(-9, 4) is -38, so l3 is -39. */
	l3 = go(5, 0) + scale(-9, 4);
	r7 = r1 + r2;
	for (;;)
		;
}
