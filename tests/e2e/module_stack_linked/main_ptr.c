/* run hands cb to the module, which calls it: main -> run -> apply -> cb -> d4 -> d5 ->
   d6 -> d7, and d7's multiplication calls the run-time routine, eight levels. */
extern int apply(int (*p)(int), int v);
volatile int k = 3;
int r1, r2;
int d7(int x) { return x * k; }
int d6(int x) { return d7(x + 1) + 1; }
int d5(int x) { return d6(x + 1) + 1; }
int d4(int x) { return d5(x + 1) + 1; }
static int cb(int x) { return d4(x + 1) + 1; }
int run(int x) { return apply(cb, x) + 1; }
void main(void)
{
	r1 = run(1);
	r2 = 5;
	for (;;)
		;
}
