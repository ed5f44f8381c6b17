/* Reads the table of an assembly module (tab.as) only through pointers: one taken from
   its name, one that a function returns, one that a loop walks with a call in it. */
extern const unsigned char tab[];
unsigned char r0, r3, p2, sum;
volatile unsigned char i = 3;
const unsigned char *get(void) { return tab; }
unsigned char twice(unsigned char v) { return (unsigned char)(v + v); }
void main(void)
{
	const unsigned char *p = tab;
	const unsigned char *q = get();
	unsigned char n;
	r0 = *p;
	r3 = p[i];
	p2 = q[i - 1];
	for (n = 0; n < 4; n++)
		sum += twice(*q++);
	for (;;)
		;
}
