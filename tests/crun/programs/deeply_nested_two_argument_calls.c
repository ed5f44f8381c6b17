/* Calls of two-parameter functions nested deeper than the frames could hold a temporary
   per level (100 levels and more): each level's value waits in a temporary while the next
   call is made, and temporaries that do not live at once share their bytes. A balanced
   tree of calls keeps several values waiting at once, as do calls in a loop, whose values
   must not meet in shared bytes. */
/* dump: s:1 t:1 w2:2 u:1 v:1 */
unsigned char a = 3, b = 0x5A, s, t, u, v;
/* w2 is the result of words and the only word-wide result here, as the dump's w2:2 gives it two
   bytes. */
unsigned int w = 0x1234, w2;
/* The sum is formed in int and cut to a byte on return, so f(3, 0x5A) is 3 + 90 + 1 = 94, and any
   sum past 255 wraps. */
static unsigned char f(unsigned char x, unsigned char y) { return x + y + 1; }
/* Only the product is cut to a byte before the exclusive or, so g(3, 0x5A) is 9 ^ 0x5A = 0x53. */
static unsigned char g(unsigned char x, unsigned char y) { return (unsigned char)(x * 3) ^ y; }
/* A left shift and an add carry only toward higher bits, so the low 16 bits of the result come out
   the same whatever the width of unsigned int. */
static unsigned int h(unsigned int x, unsigned char y) { return (x << 1) + y; }
/* For example, m(4, 5) is 20 - 5 = 15; a difference below zero wraps, as m(1, 9) is 252. */
static unsigned char m(unsigned char x, unsigned char y) { return (unsigned char)(x * 5 - y); }
/* The deep call is each level's first argument, so it runs before that level reads b, and its
   value must wait through that read. */
static void bytes_first(void) { s = f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(f(a, b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b), b); }
/* Here the deep call is each level's last argument: b is the first argument at every level, and
   the innermost call, g(a, b), gives 9 ^ 0x5A. */
static void bytes_second(void) { t = g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(b, g(a, b))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))); }
/* Apart from the innermost 3, the added bytes cycle 0 through 6, so each level adds a different
   value to the doubled word. */
static void words(void) { w2 = h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(h(w, 3), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1), 2), 3), 4), 5), 6), 0), 1); }
/* The 64 leaves run a + 1 to a + 64, 4 to 67 with a = 3. Each left subtree's value waits while its
   right sibling is computed, so the waiting values pile up by depth, not by count. */
static void tree(void) { u = m(m(m(m(m(m((unsigned char)(a + 1), (unsigned char)(a + 2)), m((unsigned char)(a + 3), (unsigned char)(a + 4))), m(m((unsigned char)(a + 5), (unsigned char)(a + 6)), m((unsigned char)(a + 7), (unsigned char)(a + 8)))), m(m(m((unsigned char)(a + 9), (unsigned char)(a + 10)), m((unsigned char)(a + 11), (unsigned char)(a + 12))), m(m((unsigned char)(a + 13), (unsigned char)(a + 14)), m((unsigned char)(a + 15), (unsigned char)(a + 16))))), m(m(m(m((unsigned char)(a + 17), (unsigned char)(a + 18)), m((unsigned char)(a + 19), (unsigned char)(a + 20))), m(m((unsigned char)(a + 21), (unsigned char)(a + 22)), m((unsigned char)(a + 23), (unsigned char)(a + 24)))), m(m(m((unsigned char)(a + 25), (unsigned char)(a + 26)), m((unsigned char)(a + 27), (unsigned char)(a + 28))), m(m((unsigned char)(a + 29), (unsigned char)(a + 30)), m((unsigned char)(a + 31), (unsigned char)(a + 32)))))), m(m(m(m(m((unsigned char)(a + 33), (unsigned char)(a + 34)), m((unsigned char)(a + 35), (unsigned char)(a + 36))), m(m((unsigned char)(a + 37), (unsigned char)(a + 38)), m((unsigned char)(a + 39), (unsigned char)(a + 40)))), m(m(m((unsigned char)(a + 41), (unsigned char)(a + 42)), m((unsigned char)(a + 43), (unsigned char)(a + 44))), m(m((unsigned char)(a + 45), (unsigned char)(a + 46)), m((unsigned char)(a + 47), (unsigned char)(a + 48))))), m(m(m(m((unsigned char)(a + 49), (unsigned char)(a + 50)), m((unsigned char)(a + 51), (unsigned char)(a + 52))), m(m((unsigned char)(a + 53), (unsigned char)(a + 54)), m((unsigned char)(a + 55), (unsigned char)(a + 56)))), m(m(m((unsigned char)(a + 57), (unsigned char)(a + 58)), m((unsigned char)(a + 59), (unsigned char)(a + 60))), m(m((unsigned char)(a + 61), (unsigned char)(a + 62)), m((unsigned char)(a + 63), (unsigned char)(a + 64))))))); }
void main(void)
{
    unsigned char i;
    /* Each nesting shape runs in its own function, so the temporaries of one never share a frame
       with another's. */
    bytes_first();
    bytes_second();
    words();
    tree();
    /* v starts at 0 and is read in its own update, so each pass of the loop sees the value the
       pass before stored. */
    v = 0;
    /* i runs 0, 1, 2. In each pass, the left m's value waits while the right half calls f, g and m
       again. */
    for (i = 0; i < 3; i++)
        v += m(m(f(i, v), f(v, i)), m(g(i, b), f(m(i, a), g(v, v))));
    /* The endless loop keeps main from returning once every result is stored. */
    for (;;) ;
}
