/* Values that no code rule took as they stood: a store into a bit-field of a long value,
   itself used as a value among comparisons and an argument, and a comparison whose
   result is known once its operands' ranges are, leaving a call and a store before it
   as a comma's left; and the "|" of two truths, one of them a call's, the other's
   operand a store, into a long; a truth that becomes a number once a variable's value is
   known, compared with another truth. */
/* dump: r1:4 r2:4 r3:4 g:1 h:1 g59:4 l147:4 calls:2 out256:4 out245:4 na:2 */
struct S1 { signed f0 : 2; };
struct S2 { unsigned a : 3; unsigned b : 5; };
struct S1 g;
struct S2 h = {1, 2};
unsigned long L = 0x538770CEUL;
long r1 = 0x265A1B6B, r2;
unsigned int pp = 3;
unsigned long r3;
long g59, l147 = 4;
int calls, k = 9;

unsigned long add(unsigned long a, unsigned long b) { return a + b; }

void field_of_long(void)
{
    unsigned long l = L;
    long m = -5;
    r3 = add((r1 |= (r2 = ((((g.f0 = l) & 8U) < 0) < 0))), pp);
    r3 += add((h.b = m) + 1, (h.a = l) < 3);
}

int f(void) { calls++; return k; }

void known_comparison(void)
{
    l147 = ((g59 = -1721270375L) <= (f() <= 6U));
    l147 += ((g59 = -3) > (f() > 6U)) * 2;
}

int g94 = -2, p20 = 5;
long out256, out245;

int modv(void) { return g94; }

void truths(void)
{
    long l245;
    long l256 = 1;
    l256 &= ((0 >= modv()) | ((l245 = p20) > 1));
    out256 = l256;
    out245 = l245;
    l256 = 6;
    l256 |= ((2 < modv()) | ((l245 = g94) > 0));
    out256 += l256 * 16;
}

int na, nb = 5;

void known_truth(void)
{
    char d = 8;
    na = (d && d) != (0 != nb);
    na += ((d || nb) == (nb != 5)) * 2;
    na += ((d && nb) != (nb == 5)) * 4;
}

void main(void)
{
    field_of_long();
    known_comparison();
    truths();
    known_truth();
    for (;;) ;
}
