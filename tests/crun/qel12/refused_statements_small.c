/* Statements whose trees no code rule took whole (refused_statements.c, what fits
   Q12A): a pointer and an int returned as their sum, a member of a returned structure,
   a long quotient added after a cast to int, addresses compared, a null pointer stored
   through a pointer to a pointer, a switch on a value known to be constant, comparisons
   with large constants as arguments, static and file-scope constants without an
   initial value, static initial values that are a conditional and a quotient of sizes. */
/* dump: off:1 member:1 quot:1 same:1 null:1 cleared:1 sw:1 big:1 small:1 zero:1 folded:1 count:1 zc:1 */
char buf[4];
unsigned char off, member, quot, same, null, cleared, sw, big, small, zero;
long gl = 123456L;
unsigned char g1, g2;
unsigned char *p = &g1;
unsigned char **pp = &p;
signed char a;
unsigned char folded = (1 ? 5 : 6);
unsigned char count = sizeof buf / sizeof buf[0];
const unsigned char nothing;
unsigned char zc = 7;
struct pair { unsigned char x, y; };

char *at(char *q, unsigned char i) { return q + i; }

struct pair mk(unsigned char v)
{
    struct pair s;
    s.x = v;
    s.y = v * 3;
    return s;
}

unsigned char id(unsigned char v) { return v; }
unsigned char five(void) { return 5; }

char never(void)
{
    static const char c;
    return c;
}

void main(void)
{
    unsigned char k = 2;
    off = at(buf, 3) - buf;
    member = mk(4).y;
    quot = 7;
    quot += (unsigned char)(gl / 1000);
    same = (&g1 == &g1) + 2 * (&g1 == &g2);
    null = ((void *)0 == &g1) + 2 * (&g2 != 0);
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
    for (;;) ;
}
