/* The string literals of two modules compiled on their own, more than a page in each. */
const char *sa_text(unsigned char i);
const char *sb_text(unsigned char i);
unsigned int r1, r2;
static unsigned int sum(const char *p) { unsigned int s = 0; while (*p) s = s * 31u + (unsigned char)*p++; return s; }
void main(void)
{
	unsigned char i;
	for (i = 0; i < 31; i++) r1 += sum(sa_text(i));
	for (i = 0; i < 29; i++) r2 += sum(sb_text(i));
	for (;;)
		;
}
