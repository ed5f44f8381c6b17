/* Compound assignments through a pointer variable that is itself volatile, whose values
   are tested or passed: the pointer is read once, and its target is changed once and
   tested or passed with the value stored, in a function's own locals and in globals that
   other functions read. */
/* dump: g36:4 g5:2 n:1 r:2 t:1 u:4 k:1 q:1 c:1 */
static long g36 = 0x11;
static long *volatile g78 = &g36;
static int g5 = 2;
unsigned char n, t, k, q = 9, c = 200;
int r;
long u;
struct S { int a; unsigned char b; } s = {5, 6};
struct S *volatile ps = &s;
unsigned char *pq = &q;
unsigned char *volatile *volatile ppc;
volatile unsigned char *volatile pvc = &c;

static int tested(long v)
{
    if ((*g78 |= v)) {
        g5 += 3;
        return 1;
    }
    return 0;
}

static int local_int(int p)
{
    int loc = p;
    int *volatile lp = &loc;
    if ((*lp ^= 3) > 4) n++;
    return loc;
}

static long local_long(long p)
{
    long *volatile lp;
    long w = p;
    lp = &w;
    while ((*lp -= 1) > 3) n++;
    return w;
}

static void passed(unsigned char a) { k += a; }

void main(void)
{
    n = tested(0x100);
    n += tested(0);
    if ((*g78 -= 0x111)) n += 10;
    if ((*g78 += 1) == 1) n += 20;
    r = local_int(9);
    u = local_long(7L);
    if ((ps->a += 12)) n++;
    if ((ps->b &= 2)) n++;
    r += s.a;
    ppc = &pq;
    if ((**ppc += 4)) t = q;
    t += q + s.b;
    passed(**ppc <<= 1);
    if ((*pvc += 3) > 30) n += 32;
    passed(*pvc -= 1);
    for (;;) ;
}
