/* The value of a pointer's assignment passed on as an argument, where the place stored
   is wider than the value: a pointer to a constant pointer (in program memory) stored
   into a variable that a pointer to pointers reaches, passed to a parameter that
   reaches only the constant, through the variable and through that pointer; the same
   into a parameter that reaches RAM too; and a one-byte pointer into program memory
   compared with a two-byte pointer that holds it. */
/* dump: r:2 s:2 t:2 g2:1 */
int x = 5, y = 7;
int *const a = &x;
int *const *b = &a;
int *const *g;
int *const **f = &g;

int *const c = &y;
int *const *b2 = &c;
int *const *g3;
int *m = &x;

int r, s, t;
unsigned char g2;

void d(int *const *h) { r += **h; }
void e(int *const *h, int k) { s += **h * k; }

void main(void) {
  d(g = b);
  d(*f = b);
  e(g3 = b2, 3);
  g2 = (g3 == b2) + 2 * (b2 == g3);
  g3 = (int *const *)&m;
  e(g3, 2);
  t = **g + **g3;
  for (;;) ;
}
