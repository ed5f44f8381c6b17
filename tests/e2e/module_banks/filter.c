/* A moving sum over a window of its own, with initialised state and a helper whose
   frame lies in the module's bank. */
static unsigned char window[3];
static unsigned char at;
int filter_total = 1000;
static int add_sample(unsigned char v)
{
	int old = window[at];
	window[at] = v;
	at = at == 2 ? 0 : at + 1;
	return ((int)v << 1) - old;
}
int filter_push(unsigned char v)
{
	filter_total += add_sample(v);
	return filter_total;
}
unsigned char *filter_window(void) { return window; }
