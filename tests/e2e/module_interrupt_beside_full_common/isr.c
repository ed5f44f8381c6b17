/* The interrupt function in a module of its own: it counts the interrupts. */
volatile unsigned char ticks;
void interrupt isr(void)
{
	ticks++;
	asm("bcf 0Bh,1");
}
