/* Feeds below twelve values from -70000 in steps of 9000, compared against g_limit 1000; r4 stays
   0 only while pad keeps its bytes. */
int below(long a);
long cmp_seen(unsigned char i);
extern int cmp_count;
long g_limit = 1000;
unsigned char pad[12];
long r1;
int r2, r3;
unsigned char r4;
void main(void)
{
	unsigned char i;
	long v = -70000;
	for (i = 0; i < 12; i++)
		pad[i] = i;
	for (i = 0; i < 12; i++) {
		r2 += below(v) << (i & 7);
		v += 9000;
	}
	r1 = cmp_seen(1);
	r3 = cmp_count;
	for (i = 0; i < 12; i++)
		r4 += pad[i] ^ i;
	for (;;)
		;
}
