/* Calls through a pointer to functions of its own, one handed to the module. */
int r1, r2, r3;
extern int apply(int (*p)(int), int v);
extern int mod_run(int x);
static int inc(int x) { return x + 1; }
static int triple(int x) { return x * 3; }
int (*hook)(int) = inc;
int run_hook(int x) { return hook(x); }
void main(void) {
  r1 = run_hook(1);
  r2 = apply(triple, 5);
  r3 = mod_run(2);
  for (;;)
    ;
}
