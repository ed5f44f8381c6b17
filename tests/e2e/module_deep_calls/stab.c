/* A global table of static functions of its own, one of which calls the main module. */
struct table { void (*tab[2])(unsigned char); };
void helper(unsigned char x);
static void a(unsigned char x) { helper(x); }
static void b(unsigned char x) { (void)x; }
struct table s = { { a, b } };
