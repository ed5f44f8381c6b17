/* Long, word and byte arithmetic that the interrupts cut into, then a wait for the
   fortieth of them. */
extern volatile unsigned char ticks;
unsigned long m1;
unsigned int m2;
long m3;
unsigned char m4[10];
void main(void)
{
	unsigned char n;
	asm("movlw 090h");
	asm("movwf 0Bh");
	for (n = 0; n < 60; n++) {
		m1 = m1 * 7 + n;
		m2 = (m2 + n * 13) % 1001;
		m3 = (m3 - (long)n * 1000) / 3;
		m4[n % 10] += (unsigned char)(m2 >> 1) ^ n;
	}
	while (ticks < 40)
		;
	asm("clrf 0Bh");
	for (;;)
		;
}
