/* The main module names a volatile array of a module compiled on its own the same way. */
volatile int regs[3] = { 40, 50, 60 };
extern volatile unsigned char flags[];
int poke(int v);
int r1, r2, r3;
void main(void)
{
	flags;
	r1 = poke(-7);
	r2 = regs[1] + regs[2];
	r3 = flags[2] + flags[0] * 16;
	for (;;)
		;
}
