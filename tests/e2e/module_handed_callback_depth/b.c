/* Keeps a callback it is given and calls it from run. */
typedef int (*cb_t)(int, int);
static cb_t kept;
void reg_b(cb_t f) { kept = f; }
int run(int a, int b) { int z = a + 7; return kept(a, b) + z; }
