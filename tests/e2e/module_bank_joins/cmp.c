/* Signed long comparisons of the module's own object with one of the main module, whose
   truth is kept: the comparison's first jump leaves with the main module's bank. */
extern long g_limit;
static long seen[4];
static long last;
static unsigned char at;
int cmp_count;
int below(long a)
{
	int r;
	last = a;
	r = (last < g_limit);
	seen[at++ & 3] = a;
	cmp_count += r;
	return r;
}
long cmp_seen(unsigned char i) { return seen[i & 3]; }
