/* Reads the tables of a module compiled on its own whose tables pass a page together: by
   name, through the module's functions and through pointers that it hands over; the main
   module's own tables pass a page too. */
#define R8(x) (x), (x) + 7, (x) + 14, (x) + 21, (x) + 28, (x) + 35, (x) + 42, (x) + 49
#define R64(x) R8(x), R8((x) + 1), R8((x) + 2), R8((x) + 3), R8((x) + 4), R8((x) + 5), R8((x) + 6), R8((x) + 7)
extern const char big_one[], big_two[];
unsigned int big_sum(const char *p, unsigned int n);
unsigned char big_at(unsigned int i);
const char *big_pick(unsigned char i);
const char m_one[1152] = { R64(2), R64(4), R64(6), R64(8), R64(10), R64(12), R64(14), R64(16), R64(18),
	R64(20), R64(22), R64(24), R64(26), R64(28), R64(30), R64(32), R64(34), R64(36) };
const char m_two[960] = { R64(3), R64(5), R64(7), R64(9), R64(11), R64(13), R64(15), R64(17), R64(19),
	R64(21), R64(23), R64(25), R64(27), R64(29), R64(31) };
unsigned int r1, r2, r3, r4, r5, r6, r7, r8;
volatile unsigned int k = 1000;
void main(void)
{
	const char *q;
	r1 = big_sum(big_one, 1280);
	r2 = big_sum(big_two, 1024);
	r3 = big_sum(big_pick(0), 80) + big_sum(big_pick(1), 124) + big_sum(big_pick(2), 100);
	r4 = big_at(k) + big_at(k + 270);
	r5 = 0;
	for (q = big_two + 1023; q != big_two + 500; q--)
		r5 += (unsigned char)*q;
	r6 = big_one[k + 11] + big_two[k - 1] + m_one[k + 100] + m_two[k - 77];
	q = k & 1 ? big_one : k & 2 ? m_two : big_two;
	r7 = q[k + 3];
	r8 = big_sum(m_one, 1152) + big_sum(m_two, 960);
	for (;;)
		;
}
