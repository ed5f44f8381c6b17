/* Counts the characters of a text that another module hands in. */
unsigned char text_length(const char *s)
{
	unsigned char n = 0;
	while (*s++)
		n++;
	return n;
}
