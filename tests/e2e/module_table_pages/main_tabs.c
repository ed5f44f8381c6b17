/* Constant tables of three modules, more than the first page holds beside the code: read
   by name and through pointers that cross the modules (parameters, results, a pointer
   of the main module that holds either module's table). */
#define R8(x) (x), (x) + 7, (x) + 14, (x) + 21, (x) + 28, (x) + 35, (x) + 42, (x) + 49
#define R64(x) R8(x), R8((x) + 1), R8((x) + 2), R8((x) + 3), R8((x) + 4), R8((x) + 5), R8((x) + 6), R8((x) + 7)
extern const char a_big[], a_text[], b_big[];
unsigned int a_sum(const char *p, unsigned int n);
const char *a_pick(unsigned char i);
unsigned char b_at(unsigned int i);
unsigned char a_at(unsigned int i);
unsigned char b_read(const char *p, unsigned int i);
const char m_tab[320] = { R64(2), R64(4), R64(6), R64(8), R64(10) };
unsigned int r1, r2, r3, r4, r5, r6;
unsigned char r7, r8, r9, r10, r11, r12;
volatile unsigned int k = 1000;
volatile unsigned char one = 1;
void main(void)
{
	const char *q;
	r1 = a_sum(a_big, 1024);
	r2 = a_sum(b_big, 1280);
	r3 = a_sum(m_tab, 320);
	r4 = a_sum(a_pick(one), 100) + a_sum(a_pick(0), 8);
	r7 = a_big[k] + b_big[k + 200];
	r8 = m_tab[k - 700];
	r9 = b_at(k + 1) + a_at(k - 999);
	r10 = b_read(m_tab, k - 701) + b_read(a_text, 2);
	q = one ? b_big : a_big;
	r11 = q[k + 1];
	q = one ? a_big : m_tab;
	r12 = q[k - 3];
	r5 = 0;
	for (q = b_big + 1279; q != b_big + 1000; q--)
		r5 += (unsigned char)*q;
	r6 = 0;
	for (k = 0; k < 1024; k += 37)
		r6 += (unsigned char)a_big[k] + (unsigned char)b_big[k + 200];
	for (;;)
		;
}
