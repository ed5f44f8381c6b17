/* The main module: its callbacks run two calls deep (the return stack's whole depth on
   this chip), the multiplication in one of them is called without the stack. */
typedef int (*cb_t)(int, char);
extern char (*on_byte)(char);
void set_cb(cb_t f);
int run_cb(int v);
char run_byte(char v);
long (*pick(void))(int);
int r1;
char r2;
long r3;
volatile int m = 7;
int times(int x, char k) { return x * m + k; }
char bump(char v) { return v + 2; }
void main(void)
{
	set_cb(times);
	r1 = run_cb(5);
	on_byte = bump;
	r2 = run_byte(40);
	r3 = pick()(3);
	for (;;)
		;
}
