/* Calls what it is handed. */
int apply(int (*p)(int), int v) { return p(v) * 2; }
