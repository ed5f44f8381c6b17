/* The main module has bits and bytes of its own, enough to fill common memory, and
   reads the bits of a module compiled on its own; a function of the module has a bit
   auto. */
extern bit ready;
void note(unsigned char v);
unsigned char flags_of(void);
void forget(void);
unsigned char count_odd(const unsigned char *p, unsigned char n);
const unsigned char odds[6] = {1, 2, 3, 5, 8, 13};
bit mine;
unsigned char r1, r2, r3, r4, r5, r6;
volatile unsigned char k = 201;
void main(void)
{
	r1 = flags_of();
	note(4);
	mine = ready;
	r2 = flags_of();
	note(k);
	r3 = flags_of() + (mine ? 100 : 0);
	forget();
	r4 = flags_of();
	r5 = ready ? 7 : 9;
	r6 = count_odd(odds, 6) + count_odd(odds + 1, 2) * 16;
	for (;;)
		;
}
