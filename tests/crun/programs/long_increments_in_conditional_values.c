/* Increments and decrements of a long pointer target whose value is used inside "?:",
   "||" and a comma: through pointers that reach one object, objects in two banks, and
   data and program memory alike, before and after the change. */
/* dump: l1:4 l2:4 rl:4 v:1 */
long l1 = 0x0000FFFFL;
bank2 long l2 = -2;
const long cl = 9;
unsigned char x = 1, v, never;
long rl;

static long long_cond(long *p) { return x ? ++(*p) : 0; }
static long long_comma(long *p) { return (v++, (*p)--); }
static long long_or(long *p) { return !x || (*p)++; }
static long long_mixed(const long *q) { return x ? --(*(long *)q) : 1; }

static void flip(void) { x = !x; }

static void first(void)
{
    rl = long_cond(&l1) + long_cond(&l2); flip();
    rl += long_cond(&l1) + long_comma(&l1) + long_comma(&l2);
}

static void second(void)
{
    rl += long_or(&l1) + long_or(&l2); flip();
    rl += long_or(&l2) + long_mixed(&l1);
    if (never)
        rl += long_mixed(&cl);
}

void main(void)
{
    first();
    second();
    for (;;) ;
}
