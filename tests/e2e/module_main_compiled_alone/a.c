/* Hands its functions (a static one too) to module b, which the main module never sees. */
typedef int (*cb_t)(int, int);
void reg_b(cb_t f);
static int twice_sum(int x, int y) { return 2 * (x + y); }
int dif(int x, int y) { return x - y; }
void setup(unsigned char which) { reg_b(which ? twice_sum : dif); }
