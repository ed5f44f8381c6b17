/* Pointers that reach data memory and program memory alike (QEL14: bit 7 of the high
   byte marks program memory): a const char * parameter given RAM arrays and string
   literals, walked with p++ and indexed; a global pointer set to either in turn; a store
   through such a pointer (cast to a pointer to char) when it holds a RAM address; the
   difference of two such pointers, their comparison and their null and truth tests. */
/* dump: a:1 b:1 c:1 d:1 e:1 f:2 g:1 h:1 other:3 spans:1 tests:1 */
char ram_word[6] = "bank";
char other[3] = {7, 9, 0};
unsigned char a, b, c, d, e, k = 2;
unsigned short f;
unsigned char g, h, spans, tests;
bank3 char far_text[5];
const char *rom_only;
const char *either;

unsigned char length(const char *s)
{
    unsigned char n = 0;
    while (*s++)
        n++;
    return n;
}

unsigned char sum(const char *s)
{
    unsigned char t = 0;
    while (*s) {
        t += (unsigned char)*s;
        s++;
    }
    return t;
}

unsigned char at(const char *s, unsigned char i) { return (unsigned char)s[i]; }

unsigned char span(const char *s)
{
    const char *end = s;
    while (*end)
        end++;
    return (unsigned char)(end - s);
}

unsigned char same(const char *x, const char *y) { return x == y; }
unsigned char has(const char *s) { return s != 0 && *s != 0; }

unsigned char put(const char *s, char v, unsigned char writable)
{
    if (writable)
        *(char *)s = v;
    return (unsigned char)*s;
}

void main(void)
{
    a = length(ram_word) + 16 * length("program");
    b = sum("xyz") ^ sum(ram_word) ^ sum(other);
    c = at("index", 3) + at(ram_word, k) + at(other, 1);
    either = ram_word;
    d = *either;
    either = "rom";
    d += either[1];
    e = either[k];
    either = other;
    e += *either;
    far_text[0] = 'q';
    far_text[1] = 'r';
    far_text[2] = 0;
    g = length(far_text) + at(far_text, 1);
    rom_only = "table";
    h = length(rom_only);
    h ^= sum(rom_only);
    h += put("rom", 'x', 0) + put(other + 2, 0x21, 1);
    spans = span(ram_word) * 16 + span("program" + 1);
    tests = same(ram_word, ram_word) + 2 * same(ram_word, "x") + 4 * same("q", ram_word) + 8 * has(ram_word) +
        16 * has("") + 32 * has(0);
    f = (unsigned short)sum("a longer string in program memory") << 3;
    for (;;) ;
}
