/* A module compiled on its own reads the table of tab.as by name. */
unsigned char by_name(unsigned char i);
unsigned char r0, r3;
void main(void)
{
	r0 = by_name(0);
	r3 = by_name(3);
	for (;;)
		;
}
