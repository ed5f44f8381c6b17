/* Reads by name the tables of another module compiled on its own, whose size it is not
   told: refused where those tables lie over pages (it would read them through the entry
   beside them, which such a table has not). */
extern const unsigned char over_bytes[];
extern const unsigned int over_words[];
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
