/* Reads by name the tables longer than a page of modules compiled on their own: by an
   index known at run time, at constant places, through a pointer, and through another
   module that reads them by name too. */
extern const unsigned char over_bytes[];
extern const unsigned int over_words[];
unsigned char own_byte(unsigned int i);
unsigned int rd_byte_sum(unsigned int from, unsigned int n);
unsigned int rd_word(unsigned int i);
unsigned int r1, r2, r3, r4, r5, r6, r7, r8;
volatile unsigned int k = 1000;
void main(void)
{
	const unsigned char *q;
	unsigned int i;
	r1 = 0;
	for (i = 0; i < 2304; i++)
		r1 = (r1 << 1) + (r1 >> 15) + over_bytes[i];
	r2 = over_bytes[0] + over_bytes[1] * 3u + over_bytes[2303] * 5u + over_bytes[BOUNDARY - 1] * 7u + over_bytes[BOUNDARY] * 11u;
	r3 = over_words[WBOUNDARY - 1] ^ over_words[WBOUNDARY] * 3u ^ over_words[0] ^ over_words[1127] * 5u;
	r4 = 0;
	for (i = 0; i < 1128; i++)
		r4 = (r4 << 1) + (r4 >> 15) + over_words[i];
	q = over_bytes + k;
	r5 = q[0] + q[1303] * 256u + own_byte(k + 1);
	r6 = rd_byte_sum(0, 2304);
	r7 = rd_word(k) + rd_word(WBOUNDARY - 1) + rd_word(WBOUNDARY);
	r8 = over_words[k] + over_bytes[k + 1100];
	for (;;)
		;
}
