/* A moving sum over a window of its own, with initialised state, a cleared table and a
   helper whose frame lies in the module's bank. */
static unsigned char window[SPAN];
static unsigned char at;
static unsigned char seed[4] = {3, 5, 7, 11};
int filter_total = 1000;
static int add_sample(unsigned char v)
{
	int old = window[at];
	window[at] = v + seed[at & 3];
	at = at == SPAN - 1 ? 0 : at + 1;
	return ((int)v << 1) - old;
}
int filter_push(unsigned char v)
{
	filter_total += add_sample(v);
	return filter_total;
}
unsigned char *filter_window(void) { return window; }
