/* Calls back into the main module. */
int run_hook(int x);
int mod_run(int x) { return run_hook(x) * 5; }
int apply(int (*p)(int), int v) { return p(v) + 1; }
