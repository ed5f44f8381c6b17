/* Calls what it is handed from a function of its own: a level more. */
static int twice(int (*p)(int), int v) { return p(v) * 2; }
int apply(int (*p)(int), int v) { return twice(p, v) + 1; }
