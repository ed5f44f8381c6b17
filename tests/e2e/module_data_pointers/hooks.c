/* Functions and data that the main module hands in through data pointers: a structure
   with a callback member, a table of callbacks, a global pointer that main sets. */
struct ops { int (*fn)(int); unsigned char k; };
struct ops *current;
unsigned char *cursor;
unsigned char after_cursor = 77;
int run(struct ops *o, int v) { return o->fn(v) + o->k; }
int run_table(int (**t)(int), unsigned char n, int v)
{
	for (unsigned char i = 0; i < n; i++)
		v = t[i](v);
	return v;
}
int run_current(int v) { return current->fn(v); }
unsigned char read_cursor(void) { return *cursor + after_cursor; }
