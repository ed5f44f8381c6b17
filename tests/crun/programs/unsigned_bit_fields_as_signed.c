/* dump: sc:1 sc_wide:1 si:2 si_wide:2 sl:4 returned:1 sum:2 negative:1 copied:1 */
/* An unsigned bit-field read as a signed type (assigned to one, returned as one, cast)
   is a value of 0 or more: its top bit is no sign, whatever type it is read as. */
struct s { unsigned a : 3; unsigned b : 7; unsigned c : 12; unsigned char d : 5; };
struct s g = {5, 100, 3000, 17};
signed char sc, sc_wide, returned, negative, copied;
int si, si_wide, sum;
long sl;

static signed char field_of(struct s v) { return v.a; }

void main(void)
{
    struct s local;
    sc = g.a;
    sc_wide = g.b;
    si = g.c;
    si_wide = (int)g.d * -1;
    sl = g.c;
    returned = field_of(g);
    sum = (signed char)g.a + (int)g.b;
    negative = (g.a < 0) + (g.d < 0) * 2 + ((signed char)g.b < 0) * 4;
    local.d = 20;
    copied = local.d;
    for (;;) ;
}
