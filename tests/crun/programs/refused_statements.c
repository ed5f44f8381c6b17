/* Statements whose trees no code rule took whole: a pointer and an int returned as their
   sum, a member of a returned structure, a long quotient and a float product added
   after a cast to int, a float compared with a double, an element of an array parameter
   of rows, addresses compared with each other and with a null pointer, a null pointer
   stored through a pointer to a pointer, a store through a null pointer, a switch on a
   value known to be constant, comparisons with large constants as arguments, static
   and file-scope constants without an initial value, and static initial values that
   are a conditional and a quotient of sizes. */
/* dump: off:1 member:2 quot:2 prod:2 above:1 diag:2 same:1 null:1 apart:1 cleared:1 sw:1 big:2 small:2 zero:1 folded:1 rows:1 zc:1 */
char buf[10];
unsigned char off;
int member, quot, prod, diag, big, small;
unsigned char above, same, null, apart, cleared, sw, zero;
long gl = 123456L;
float x = 2.5f;
double d = 1.0;
int g1, g2;
int *p = &g1;
int **pp = &p;
int m[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
int a;
unsigned char folded = (1 ? 5 : 6);
unsigned char rows = sizeof m / sizeof m[0];
const unsigned char nothing;
unsigned char zc = 7;
struct pair { int x, y; };

char *at(char *q, int i) { return q + i; }

struct pair mk(int v)
{
    struct pair s;
    s.x = v;
    s.y = v * 3;
    return s;
}

int trace(int rows[][3], int n)
{
    int i, t = 0;
    for (i = 0; i < n; i++)
        t += rows[i][i];
    return t;
}

int id(int v) { return v; }
int five(void) { return 5; }

char never(void)
{
    static const char c;
    return c;
}

void main(void)
{
    int k = 2;
    off = at(buf, 7) - buf;
    member = mk(4).y;
    quot = 7;
    quot += (int)(gl / 1000);
    prod = 1;
    prod += (int)(x * 10);
    prod -= (int)(x * 3);
    if (x > d)
        above = 1;
    diag = trace(m, 3);
    same = (&g1 == &g1) + 2 * (&g1 == &g2);
    null = ((void *)0 == &g1) + 2 * (&g2 != 0);
    apart = (&g1 != &g2);
    *pp = 0;
    cleared = (p == 0);
    switch (k) {
    case 1: sw = 10; break;
    case 2: sw = 20; break;
    default: sw = 30; break;
    }
    big = id((a = 3) >= 0x358B9E07L);
    small = id(five() < 0x1739);
    zero = never();
    zc = nothing;
#ifdef __QELC__
    /* address 0 is the indirect register: a store through it with FSR at 0 does nothing */
    *(char *)0 = 0;
#endif
    for (;;) ;
}
