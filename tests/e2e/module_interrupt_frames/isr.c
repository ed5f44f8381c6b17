/* The interrupt function in a module of its own, with long and word arithmetic: its
   frame keeps the interrupted code's STATUS, FSR, PCLATH and temporaries in the bank that
   the linker gives the module. It does its work for the first 40 interrupts. */
volatile unsigned long lacc;
volatile unsigned int wacc;
volatile unsigned char ticks;
static unsigned char idx;
unsigned char ring[8];
void interrupt isr(void)
{
	if (ticks < 40) {
		ticks++;
		lacc = lacc * 3 + ticks;
		wacc = (wacc << 3) ^ (wacc >> 2) ^ ticks;
		ring[idx++ & 7] = (unsigned char)(wacc / 7);
	}
	asm("bcf 0Bh,1");
}
