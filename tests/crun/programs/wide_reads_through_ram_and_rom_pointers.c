/* Words and longs read through pointers to const that reach a table in program memory
   and an array in RAM alike (QEL14: through stringtab, once per byte): the pointer
   itself, a constant offset, a byte index, an index of a word's width, and a pointer
   stepped with p++; and through pointers that reach a table alone (one byte). */
/* dump: a:2 b:2 c:2 d:2 e:2 f:2 g:2 h:2 la:4 lb:4 lc:4 ld:4 */
const unsigned int table[5] = {0x1234, 0x5678, 0x9ABC, 0xDEF0, 0x0FED};
unsigned int ram[5] = {0x1111, 0x2222, 0x3333, 0x4444, 0x5555};
unsigned int a, b, c, d, e, f, g, h;
const unsigned int *rp;
const unsigned long ltable[3] = {0x12345678, 0x9ABCDEF0, 0x0F1E2D3C};
unsigned long lram[3] = {0x11111111, 0x22222222, 0x44444444};
unsigned long la, lb, lc, ld;
const unsigned long *lrp;

unsigned long lsecond(const unsigned long *p) { return p[1]; }
unsigned long lat(const unsigned long *p, unsigned char i) { return p[i]; }
unsigned char k = 3;
unsigned int w = 2;

unsigned int first(const unsigned int *p) { return *p; }
unsigned int second(const unsigned int *p) { return p[1]; }
unsigned int at(const unsigned int *p, unsigned char i) { return p[i]; }
unsigned int at_word(const unsigned int *p, unsigned int i) { return p[i]; }
unsigned int total(const unsigned int *p, unsigned char n)
{
    unsigned int t = 0;
    while (n--) {
        t += *p;
        p++;
    }
    return t;
}

void main(void)
{
    a = first(table) ^ first(ram);
    b = second(table) + second(ram);
    c = at(table, k) - at(ram, k);
    d = at_word(table, w) ^ at_word(ram, w);
    e = total(table, 5);
    f = total(ram, 4);
    rp = table;
    g = rp[1] ^ *rp;
    rp++;
    h = rp[k - 1] + *rp;
    la = lsecond(ltable) ^ lsecond(lram);
    lb = lat(ltable, k - 1) + lat(lram, 0);
    lrp = ltable;
    lc = *lrp ^ lrp[2];
    lrp++;
    ld = lrp[k - 2] - *lrp;
    for (;;) ;
}
