/* The main module reads strings of its own and the module's. */
unsigned char letter(unsigned char i, unsigned char at);
unsigned char step(unsigned char i);
const char *mine = "xyz";
unsigned char r1, r2, r3, r4;
void main(void)
{
	r1 = letter(1, 1);
	r2 = mine[2];
	r3 = letter(0, 4);
	r4 = step(4) + mine[0];
	for (;;)
		;
}
