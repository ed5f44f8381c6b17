/* Calls the function that another module's function returns, declared by a typedef's
   name, and hands that module functions that return functions. */
typedef void (*hfn)(unsigned char);
hfn pick(void);
void fire_got(hfn (*get)(void), unsigned char x);
extern unsigned char r2;
unsigned char r3;
static void twice(unsigned char x) { r3 += 2 * x; }
hfn mine(void) { return twice; }
void main(void)
{
	hfn h = pick();
	h(3);
	pick()(4);
	fire_got(mine, 5);
	fire_got(pick, 6);
	for (;;)
		;
}
