/* The main module that back.c calls back into: go(10) runs mtwice through host_run for 21, and
   peek gives 7. */
struct ops { int (*fn)(int); unsigned char k; };
int go(int v);
unsigned char peek(void);
int host_run(struct ops *o, int v) { return o->fn(v) + o->k; }
unsigned char host_peek(unsigned char *p) { return *p + 1; }
int r1;
unsigned char r2;
void main(void)
{
	r1 = go(10);
	r2 = peek();
	for (;;)
		;
}
