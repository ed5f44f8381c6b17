/* C functions that only the assembly routine calls, each with an auto that lives across
   a call, so that their frames must not share bytes with main's. */
void both(unsigned char x);
unsigned char total;
unsigned char keep;
unsigned char pick(unsigned char v) { return v ^ 0x5A; }
unsigned char one(unsigned char x) { unsigned char a = x + 1; keep = pick(a); return a + keep; }
unsigned char two(unsigned char x) { unsigned char b = x * 3; keep = pick(b); return b + keep; }
void main(void)
{
	unsigned char m = 7;
	both(m);
	keep = m;
	for (;;)
		;
}
