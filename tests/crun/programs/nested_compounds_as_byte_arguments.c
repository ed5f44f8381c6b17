/* Nested compound assignments as a byte argument, the inner one to an element whose
   index is a member of a structure parameter: each place is changed once, and the
   argument is the value stored last. */
/* dump: r:1 g144:3 s:5 */
struct P { unsigned char a, b, c, d, e, f, idx; };
unsigned char g144[3] = {5, 6, 7};
unsigned char s[5] = {0xFF, 0xF3, 1, 2, 3};
unsigned char r;
static unsigned char sub(unsigned char x, unsigned char y) { return x - y; }
static void f(struct P p15)
{
    unsigned char l263 = 9;
    r = sub(l263, s[4] &= (--g144[p15.idx]));
    r += sub(s[3] |= (g144[p15.idx] -= (s[2] ^= 3)), l263);
}
void main(void) { struct P p = {0, 0, 0, 0, 0, 0, 1}; f(p); p.idx = 2; f(p); for (;;) ; }
