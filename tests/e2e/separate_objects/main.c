/* The main module: it calls into two modules compiled on their own and gives one of
   them a function to call back. */
int table_sum(void);
long scaled(int v);
unsigned char mix(unsigned char a, unsigned char b);
extern int hits;
int r1, r3;
long r2;
unsigned char r4;
unsigned char twice(unsigned char x) { return x + x; }
void main(void)
{
	r1 = table_sum();
	r2 = scaled(r1);
	r4 = mix(7, 9);
	r3 = hits;
	for (;;)
		;
}
