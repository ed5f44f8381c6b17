/* The left side of a comma runs before the logical or conditional value on its right,
   whose value is worked out in front of the statement: in arguments, assignments,
   returns, nested commas and beside other operands. */
/* dump: r1:2 r2:4 r3:2 r4:1 r5:2 r6:2 r7:1 r8:4 r9:1 g:1 n:4 m:1 */
unsigned long n;
unsigned char m = 255;
long k = 0x23EDB395;
int r1, r3, r5, r6;
long r2;
unsigned char r4, r7, r9;
unsigned long r8;
unsigned char g = 255;
signed char s8;

static void down(void) { --n; }
static int bump(void) { m++; return 7; }
static int twice(int v) { return 2 * v; }
static int plus(int a, int b) { return a + b; }
static unsigned char read_m(void) { return (down(), m) && 1; }
static long clear_g(void) { g = 0; return 0; }
static long from_g(unsigned long v) { s8 = g; return 1; }
static signed char neg(signed char v) { return -v; }
static void drop(unsigned long v) { }
static unsigned char pick(void) { return (m = 3, bump(), m > 3 ? m : 0); }

void main(void)
{
    long l;
    r1 = twice((l = (down(), n)) && k);
    r2 = l;
    r3 = plus(twice(3), (m = 0, m || n == 1));
    r4 = read_m();
    r5 = twice((down(), (bump(), m == 2 && n)));
    r6 = (m = 5, m > 4 ? 40 : 50) + (down(), n != 0 || k);
    r7 = pick();
    r9 = 0;
    l = 0;
    drop((r8 = from_g(neg(neg(((r2 = (l != (clear_g() ^ r8))), r9))))) && l);
    r9 = s8;
    for (;;) ;
}
