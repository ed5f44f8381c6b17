/* Hands text_length a constant string placed at program address 0x2C0. */
unsigned char text_length(const char *s);
const char tab[] @ 0x2C0 = "abc";
unsigned char r1, r2;
void main(void)
{
	r1 = text_length(tab);
	r2 = tab[1];
	for (;;)
		;
}
