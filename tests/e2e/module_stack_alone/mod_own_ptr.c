/* Calls a static function of its own through a pointer. */
static int inc(int x) { return x + 1; }
static int (*hk)(int) = inc;
int mrun(int x) { return hk(x) * 2; }
