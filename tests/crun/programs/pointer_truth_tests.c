/* One-byte data pointers tested for truth and compared: p != 0, p == q, if (p), !p,
   as values and as the conditions of jumps, with null and non-null pointers. */
/* dump: s:1 t:1 u:1 v:1 w:1 n:1 */
unsigned char g[8] = {1, 2, 3, 4, 5, 6, 7, 8};
unsigned char h[8] = {9, 8, 7, 6, 5, 4, 3, 2};
unsigned char s, t, u, v, w, n, k = 1;
unsigned char ne(unsigned char *p) { return p != 0; }
unsigned char eq(unsigned char *p, unsigned char *q) { return p == q; }
unsigned char tr(unsigned char *p) { if (p) return 3; return 4; }
unsigned char nt(unsigned char *p) { return !p; }
unsigned char ix(unsigned char *p, unsigned char i) { return p[i + 1] + p[5]; }
unsigned char count(unsigned char *p)
{
    unsigned char c = 0;
    while (p) {
        c += *p;
        p = (*p & 1) ? 0 : p + 1;
    }
    return c;
}
void main(void)
{
    s = ne(g) + ne(0) * 2 + ne(h + 3) * 4;
    t = eq(g, g) + eq(g, h) * 2 + eq(0, 0) * 4 + eq(g, 0) * 8;
    u = tr(h) + tr(0) * 16;
    v = nt(g) + nt(0) * 2;
    w = ix(g, k) + ix(h, 2);
    n = count(g + 1) + count(h + 1);
    for (;;) ;
}
