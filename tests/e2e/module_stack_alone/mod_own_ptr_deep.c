/* Calls a static function of its own through a pointer, and calls back into the main
   module. */
int twice_run(int x);
static int inc(int x) { return x + 1; }
static int (*hk)(int) = inc;
int mrun(int x) { return hk(x) * 2; }
int outer(int x) { return twice_run(x) - 1; }
