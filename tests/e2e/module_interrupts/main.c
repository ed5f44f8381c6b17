/* The main module computes with the module's function while the interrupts come. */
unsigned int scale(unsigned int v, unsigned char k);
unsigned char k;
unsigned int acc;
unsigned char twice(unsigned char v)
{
	volatile unsigned char w = v;
	return w + w;
}
void main(void)
{
	asm("movlw 090h");
	asm("movwf 0Bh");
	for (k = 0; k < 100; k++)
		acc += scale(k, 5) ^ twice(k);
	asm("clrf 0Bh");
	for (;;)
		;
}
