/* Initialised and cleared data of its own and a static helper. */
unsigned char table[2] = {5, 7};
unsigned char hits;
static unsigned char shift = 3;
static unsigned char weigh(unsigned char i) { return table[i] + i; }
unsigned char table_sum(void)
{
	unsigned char s = 0;
	for (unsigned char i = 0; i < 2; i++)
		s += weigh(i);
	hits++;
	return s;
}
unsigned char scaled(unsigned char v) { hits++; return (v << shift) + table[1]; }
