/* A module with the interrupt function: it counts, and calls a function of its own that
   the main module calls too (each level has its own copy of it). */
unsigned char ticks, flips;
unsigned int total;
unsigned int scale(unsigned int v, unsigned char k)
{
	volatile unsigned int t = v * k;
	return t + k;
}
void interrupt isr(void)
{
	ticks = ticks + 1;
	total += scale(ticks, 3);
	flips = flips ^ 0x5A;
	asm("bcf 0Bh,1");
}
