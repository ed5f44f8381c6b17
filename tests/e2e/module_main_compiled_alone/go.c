/* Calls a function of the main module through a pointer; the function calls the
   run-time multiplication itself. */
typedef long (*fn_t)(long, int);
long scale(long v, int k);
static fn_t pick(unsigned char i) { return i ? scale : 0; }
long go(long v, unsigned char i) { fn_t f = pick(i); return f ? f(v, 3) + 1 : -1; }
