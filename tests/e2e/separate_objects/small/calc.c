/* Calls back into the main module and uses an object of another module. */
unsigned char twice(unsigned char x);
extern unsigned char hits;
unsigned char last;
unsigned char mix(unsigned char a, unsigned char b)
{
	last = twice(a) ^ b;
	hits += 10;
	return last + 1;
}
