/* A pointer type named by a typedef, first used inside one function and used again by
   a later one (its parameter and its calls): the later function's pointer keeps the
   functions' type, so that a call through it, inside another call's argument, is made
   first as any call is. */
/* dump: r:2 */
short r;
typedef short (*op)(short);
static short l4(short x) { return x * 3 + 1; }
static short l5(short x) { op g = l4; return g(x) - 2; }
static short via(op f, short x) { return f(f(x)); }
void main(void)
{
    r = via(l4, 3);
    r = r * 31 + via(l5, r & 7);
    for (;;) ;
}
