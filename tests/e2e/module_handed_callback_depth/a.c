/* Hands its static function to module b and calls b, which calls it back: the main
   module sees neither the pointer nor the function. */
typedef int (*cb_t)(int, int);
void reg_b(cb_t f);
int run(int a, int b);
static int twice_sum(int x, int y) { int t = x * 3 + y; int u = t ^ 0x55; return 2 * t + u; }
int calc(int v) { int keep = v * 5 + 1; int k2 = keep ^ 0x1234; reg_b(twice_sum); int r = run(v, 1); return r + keep + k2; }
