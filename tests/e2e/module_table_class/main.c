/* Reads the module's tables by name and through a pointer: sum ends at 110, since each square is
   read twice, and letters at 5. */
extern const unsigned char squares[6];
extern const char word[];
unsigned char square_of(unsigned char i);
unsigned char sum, letters;
void main(void)
{
	unsigned char i;
	const char *p;
	for (i = 0; i < 6; i++)
		sum += squares[i] + square_of(i);
	for (p = word; *p; p++)
		letters++;
	for (;;)
		;
}
