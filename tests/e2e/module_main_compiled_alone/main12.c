/* Q12A's share of main.c, whose RAM and program memory hold fewer modules at once. */
typedef int (*cb_t)(int, int);
void reg(cb_t f);
int fire(int a, int b);
void setup(unsigned char which);
int run(int a, int b);
static int mysub(int a, int b) { return a - b; }
int r1, r3, r4;
void main(void)
{
	reg(mysub);
	r1 = fire(50, 8);
	setup(1);
	r3 = run(5, 9);
	setup(0);
	r4 = run(5, 9);
	for (;;)
		;
}
