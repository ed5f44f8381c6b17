/* Passes text_length a string literal and an initialised char array. */
unsigned char text_length(const char *s);
char buf[4] = "ab";
unsigned char r1, r2;
void main(void)
{
	r1 = text_length("hello");
	r2 = text_length(buf);
	for (;;)
		;
}
