/* Reads the table of an assembly module (tab.as) by name, by index and through a
   pointer, beside a table of its own. */
extern const unsigned char tab[];
const char msg[] = "hi";
unsigned char r0, r3, p2, m1;
volatile unsigned char i = 3;
void main(void)
{
	const unsigned char *p = tab;
	r0 = tab[0];
	r3 = tab[i];
	p2 = p[i - 1];
	m1 = msg[i - 2];
	for (;;)
		;
}
