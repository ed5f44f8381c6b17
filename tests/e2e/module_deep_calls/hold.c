/* Holds a static callback of its own, which calls the main module, in a global. */
struct ops { void (*run)(unsigned char); };
void helper(unsigned char x);
static void cbX(unsigned char x) { helper(x); }
const struct ops xo = { cbX };
