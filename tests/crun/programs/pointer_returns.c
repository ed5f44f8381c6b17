/* One-byte data pointer parameters returned as the function's result and used by the
   caller: read through, written through and compared. */
/* dump: r:1 s:1 t:1 g:8 */
unsigned char g[8] = {1, 2, 3, 4, 5, 6, 7, 8};
unsigned char h[4] = {0x10, 0x20, 0x30, 0x40};
unsigned char r, s, t, k = 3;
unsigned char *id(unsigned char *p) { return p; }
unsigned char *pick(unsigned char *p, unsigned char *q) { if (*p > *q) return p; return q; }
void main(void)
{
    r = *id(g + 2) + *id(&h[1]);
    *id(&g[3]) = 0x55;
    *id(g + 1) += k;
    s = *pick(g, h) ^ *pick(&g[7], &h[0]);
    t = (id(g) == g) + (id(h) != g) * 2;
    for (;;) ;
}
