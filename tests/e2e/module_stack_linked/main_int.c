/* main.c with an interrupt function, whose entry takes a level of its own. */
extern int m1(int x);
extern int m3(int x);
extern int m5(int x);
extern int m7(int x);
int r1, r2;
unsigned char ticks;
int f2(int x) { return m3(x + 1) + 1; }
int f4(int x) { return m5(x + 1) + 1; }
int f6(int x) { return m7(x + 1) + 1; }
void interrupt tick(void)
{
	ticks++;
	asm("bcf 0Bh,1");
}
void main(void)
{
	asm("movlw 090h");
	asm("movwf 0Bh");
	r1 = m1(1);
	r2 = 5;
	for (;;)
		;
}
