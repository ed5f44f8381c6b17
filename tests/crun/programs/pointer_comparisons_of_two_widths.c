/* Comparisons that no code rule took as they stood: two pointers of different widths
   (one reaches an automatic too), compared as a long argument, as the argument of a
   call whose value is not used, and one stored into a pointer of another width (one
   that a pointer to pointers reaches) and tested; and an object's address against an
   element's address in another object. */
/* dump: r:4 s:4 t:2 w:1 v:1 */
unsigned long g261 = 5, g263[2] = {1, 2};
volatile unsigned long *g260 = &g261;
unsigned long *g262 = &g263[0];
unsigned long g271 = 6, g274[2] = {3, 4};
volatile unsigned long *g272 = &g271;
unsigned long *g273 = &g274[1];
long r, s;
int t;
unsigned char w;
int *g33;
int *l51[2];

long sub(long a, long b) { return a - b; }
void keep(long a) { s += a; }

void two_widths(void)
{
    unsigned long l = 4;
    r = sub((g260 == (g262 = &l)), 7);
    r += *g262;
}

void unused_value(void)
{
    unsigned long l = 9;
    keep((g272 != (g273 = &l)) + 2);
    s += *g273;
}

signed char g135v = 4, *g135 = &g135v;
signed char **l148[2];
unsigned char v;

void stored_and_tested(void)
{
    signed char **l149 = (void *)0;
    signed char **l147 = &g135;
    l148[0] = &l147;
    l148[1] = &l147;
    if (((l149 = l147) == (void *)0))
        v = 1;
    v += **l149;
}

void apart(void)
{
    int i;
    for (i = 0; i < 2; i++)
        l51[i] = 0;
    t = sub(((int **)&g33 == &l51[1]) + 1, 3);
    w = (&l51[0] != &l51[1]) + ((void *)&g33 != (void *)&l51[0]);
}

void main(void)
{
    two_widths();
    unused_value();
    stored_and_tested();
    apart();
    for (;;) ;
}
