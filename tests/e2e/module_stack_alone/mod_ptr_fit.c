/* Calls only what it is handed. */
int mod_run(int x) { return x * 5; }
int apply(int (*p)(int), int v) { return p(v) + 1; }
