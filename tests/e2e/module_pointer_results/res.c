/* Hands out a function by a typedef's name, and calls the function that what it is
   handed returns. */
typedef void (*hfn)(unsigned char);
unsigned char r2;
static void inc(unsigned char x) { r2 += x; }
hfn pick(void) { return inc; }
void fire_got(hfn (*get)(void), unsigned char x) { get()(x); }
