/* Reads by name the tables of another module compiled on its own, declared with their
   sizes: the reads go through the routine that reaches every page. */
extern const unsigned char over_bytes[2304];
extern const unsigned int over_words[1128];
unsigned int rd_byte_sum(unsigned int from, unsigned int n)
{
	unsigned int s = 0;
	while (n--)
		s = (s << 1) + (s >> 15) + over_bytes[from++];
	return s;
}
unsigned int rd_word(unsigned int i)
{
	return over_words[i] ^ over_words[1127] ^ over_bytes[2303];
}
