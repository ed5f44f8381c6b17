/* Counts by kind; small enough to take what the main module leaves of its banks. */
static unsigned char counts[4];
unsigned char count_seen(unsigned char kind)
{
	return ++counts[kind & 3];
}
