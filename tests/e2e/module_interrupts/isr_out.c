/* An interrupt function that calls a function of the main module. */
unsigned char ticks;
unsigned char twice(unsigned char v);
void interrupt isr(void)
{
	ticks = twice(ticks) / 2 + 1;
}
