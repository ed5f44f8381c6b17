extern const char asmtab[];
unsigned char m_at(unsigned char i);
unsigned char r1, r2;
volatile unsigned char k = 1;
void main(void)
{
	r1 = asmtab[k];
	r2 = m_at(0);
	for (;;)
		;
}
