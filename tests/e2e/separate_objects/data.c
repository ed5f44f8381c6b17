/* Initialised and cleared data of its own, a static helper and a multiplication that
   takes a routine of the run-time library. */
int table[4] = {3, 5, 7, 11};
int hits;
static int factor = 100;
static int weigh(int i) { return table[i] * (i + 1); }
int table_sum(void)
{
	int s = 0;
	for (unsigned char i = 0; i < 4; i++)
		s += weigh(i);
	hits++;
	return s;
}
long scaled(int v) { hits++; return (long)(v * factor) + table[3]; }
