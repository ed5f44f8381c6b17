/* A pointer whose targets lie in one bank may be held in one byte, but sizeof gives the
   same size wherever it is worked out: in code, in an array's dimension, an enumeration
   constant and a static initialiser, for the pointer itself, for expressions of its type
   (a sum, a conditional, an assignment), for "*pp" and for a parameter or an auto. */
/* dump: ok:2 sizes:1 */
char x, y, z;
char *p, *q, *pt;
char **pp;
char a[sizeof p];
enum { K = sizeof p, KT = sizeof(char *) };
unsigned s_init = sizeof p;
unsigned ok;
unsigned char sizes;

unsigned size_of_parameter(char *w) { *w = 1; return sizeof w; }

void check(unsigned char k, int holds) { if (holds) ok |= 1u << k; }

void main(void)
{
    char *loc = &z;
    p = &x;
    q = &y;
    pt = &y;
    pp = &pt;
    if (z) p = &y;
    check(0, sizeof p == sizeof(char *));
    check(1, sizeof a == sizeof p);
    check(2, K == sizeof p);
    check(3, s_init == sizeof p);
    check(4, KT == sizeof(p));
    check(5, sizeof(p + 1) == KT);
    check(6, sizeof(z ? p : q) == KT);
    check(7, sizeof(p = q) == KT);
    check(8, sizeof *pp == KT);
    check(9, size_of_parameter(q) == KT);
    check(10, sizeof loc == KT);
    check(11, *p + **pp + *loc == 1);
    sizes = (unsigned char)(sizeof a + K + s_init + sizeof p - 4 * KT);
    for (;;) ;
}
