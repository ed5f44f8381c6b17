/* Callbacks that the main module hands in: kept in a static, or called at once. */
typedef int (*cb_t)(int, int);
static cb_t saved;
void reg(cb_t f) { saved = f; }
int fire(int a, int b) { return saved(a, b) + 1; }
int apply(cb_t f, int a) { return f(a, 3); }
