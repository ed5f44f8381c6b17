/* The program's main module: it calls into the other modules and owns counter. */
int scale(int v);
long widen(unsigned char a, long b);
int bump(int v);
int counter;
int r1, r3;
long r2;
void main(void)
{
	r1 = scale(5);
	r2 = widen(200, 100000L);
	r3 = bump(r1);
	for (;;)
		;
}
