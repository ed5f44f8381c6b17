/* Structure copies whose value is copied again, into or out of volatile elements at
   computed addresses: each structure is read once and written once, and the outer copy
   takes what the inner one stored. */
/* dump: n:1 m:4 k:4 p:2 */
struct S0 { unsigned f0 : 15; unsigned long f1; };
struct S0 g = {9301, 0xF7A823A4UL}, h;
signed char i0 = 0;
unsigned char n;
unsigned long m, k;
unsigned p;

static unsigned first(struct S0 s) { return s.f0; }

void main(void)
{
    volatile struct S0 l[3] = {{12178, 4294967287U}, {1, 2}, {3, 4}};
    long j = 1;
    l[i0] = (g = l[j]);
    m = l[0].f1;
    g.f1 += 5;
    g = (l[i0 + 2] = g);
    m += l[2].f1;
    h = (l[i0] = l[j + 1]);
    k = h.f1 + h.f0;
    l[j] = (l[i0] = g);
    m += l[1].f1 + l[0].f1;
    g = (l[i0] = l[j] = h);
    p = first(l[i0 + 2] = l[j]);
    n = l[0].f0 + l[2].f0;
    k += g.f1;
    for (;;) ;
}
