/* The main module of the small project, for Q12B's 25 bytes of RAM: it calls into two
   modules compiled on their own and gives one of them a function to call back. */
unsigned char table_sum(void);
unsigned char scaled(unsigned char v);
unsigned char mix(unsigned char a, unsigned char b);
extern unsigned char hits;
unsigned char r1, r2, r3, r4;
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
