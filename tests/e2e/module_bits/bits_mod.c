/* A module compiled on its own with bit objects: global, static, and read by the main module. */
bit ready;
static bit seen_odd, seen_big;
unsigned char events;
void note(unsigned char v)
{
	ready = 1;
	if (v & 1)
		seen_odd = 1;
	if (v > 200)
		seen_big = 1;
	events++;
}
unsigned char flags_of(void)
{
	return (ready ? 1 : 0) | (seen_odd ? 2 : 0) | (seen_big ? 4 : 0) | (unsigned char)(events << 3);
}
void forget(void)
{
	ready = 0;
	seen_odd = 0;
}
unsigned char count_odd(const unsigned char *p, unsigned char n)
{
	bit odd;
	unsigned char c = 0;
	while (n--) {
		odd = *p++ & 1;
		if (odd)
			c += 3;
	}
	return c;
}
