/* Reads the tables of another module compiled on its own through pointers, which reach
   any page. */
extern const unsigned char over_bytes[];
extern const unsigned int over_words[];
unsigned int rd_byte_sum(unsigned int from, unsigned int n)
{
	const unsigned char *p = over_bytes + from;
	unsigned int s = 0;
	while (n--)
		s = (s << 1) + (s >> 15) + *p++;
	return s;
}
unsigned int rd_word(unsigned int i)
{
	const unsigned int *w = over_words;
	const unsigned char *b = over_bytes;
	return w[i] ^ w[1127] ^ b[2303];
}
