/* A structure assigned through a pointer as a call's argument, with a comma before its
   value: the store is made in front and the argument copied from the place it went to,
   byte by byte, not through a temporary of the structure's own. */
/* dump: out:4 low:1 stored:2 */
struct S1 { long f0; };
struct S2 { unsigned char f0; unsigned long f1; unsigned f2; };
const struct S2 g11 = {0xCE, 0x149F4FFCUL, 1U};
struct S2 g14[2];
unsigned char l10 = 3, low;
long out;
unsigned stored;

struct S1 f8(const struct S2 p)
{
    struct S1 r;
    r.f0 = p.f1 + p.f0 + p.f2;
    return r;
}

void through_pointer(void)
{
    struct S2 *l13 = &g14[1];
    struct S1 r = f8((*l13) = (l10, g11));
    out = r.f0;
    low = g14[1].f0;
    stored = g14[1].f2;
}

void main(void)
{
    through_pointer();
    for (;;) ;
}
