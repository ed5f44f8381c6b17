/* Counts by kind, in a table read and written at computed places. */
static unsigned char counts[SPAN];
unsigned char count_seen(unsigned char kind)
{
	return ++counts[kind % SPAN];
}
unsigned char count_of(unsigned char kind) { return counts[kind % SPAN]; }
