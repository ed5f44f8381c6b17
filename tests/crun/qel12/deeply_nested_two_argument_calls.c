/* Calls of two-parameter functions nested as deep as QEL12's program memory holds beside
   the rest: each level's value waits in a temporary while the next call is made, and
   temporaries that do not live at once share their bytes. A balanced tree of calls keeps
   several values waiting at once, as do calls in a loop, whose values must not meet in
   shared bytes. */
/* dump: s:1 t:1 w2:2 u:1 v:1 */
unsigned char a = 3, b = 0x5A, s, t, u, v;
unsigned int w = 0x1234, w2;
static unsigned char f(unsigned char x, unsigned char y) { return x + y + 1; }
static unsigned char g(unsigned char x, unsigned char y) { return (unsigned char)(x * 3) ^ y; }
static unsigned int h(unsigned int x, unsigned char y) { return (x << 1) + y; }
static unsigned char m(unsigned char x, unsigned char y) { return (unsigned char)(x * 5 - y); }
static void bytes_first(void) { s = f(f(f(f(f(f(f(f(f(f(f(f(f(a, b), b), b), b), b), b), b), b), b), b), b), b), b); }
static void bytes_second(void) { t = g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(a, b))))))))))))); }
static void words(void) { w2 = h(h(h(h(h(h(w, 3), 0), 1), 2), 3), 4); }
static void tree(void) { u = m(m(m((unsigned char)(a + 1), (unsigned char)(a + 2)), m((unsigned char)(a + 3), (unsigned char)(a + 4))), m(m((unsigned char)(a + 5), (unsigned char)(a + 6)), m((unsigned char)(a + 7), (unsigned char)(a + 8)))); }
void main(void)
{
    unsigned char i;
    bytes_first();
    bytes_second();
    words();
    tree();
    v = 0;
    for (i = 0; i < 3; i++)
        v += m(m(f(i, v), f(v, i)), m(g(i, b), f(m(i, a), g(v, v))));
    for (;;) ;
}
