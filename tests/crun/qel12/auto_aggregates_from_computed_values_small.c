/* Automatic arrays, structures and unions whose initialisers hold values computed at run
   time (auto_aggregates_from_computed_values.c, what fits Q12A). */
/* dump: ptrs:1 fields:1 partial:1 unions:1 bits:1 calls:1 loop:1 */
struct pair { unsigned char a; unsigned char b; };
struct flags { unsigned lo : 3; unsigned hi : 5; };
union num { unsigned char c; unsigned char d[2]; };

unsigned char ptrs, fields, partial, unions, bits, calls, loop;
unsigned char g = 40;

static unsigned char count(unsigned char v) { calls++; return v + 1; }

static void pointers_to_autos(void)
{
    unsigned char l[2];
    unsigned char x = 9;
    /* p[2] is a null pointer, so the test adds 50; with l[1] = 3, x = 9 and g = 40, ptrs = 3 + 27
       + 50 + 40 = 120. */
    unsigned char *p[4] = {&l[1], &x, 0, &g};
    l[0] = 1; l[1] = 3;
    ptrs = *p[0] + *p[1] * 3 + (p[2] == 0) * 50 + *p[3];
}

static void members(unsigned char k)
{
    /* The braces of s[1] are left out, so 4 and count(k) fill its a and b; k = 6 gives 6 + 6 + 20
       + 49 = 81. */
    struct pair s[2] = {{k, 2}, 4, count(k)};
    fields = s[0].a + s[0].b * 3 + s[1].a * 5 + s[1].b * 7;
}

static void partial_lists(unsigned char k)
{
    /* Elements the list leaves out are zero, so k = 8 gives 8 + 2 * 3 = 14. */
    unsigned char m[2][3] = {{k}, {count(1)}};
    partial = m[0][0] + m[0][1] + m[0][2] + m[1][0] * 3 + m[1][1] + m[1][2];
}

static void union_and_bits(unsigned char k)
{
    union num u = {count(k)};
    /* hi has five bits; k = 5 gives hi 25 and bits 5 + 200 = 205. */
    struct flags f = {k, k + 20};
    unions = u.c * 3;
    bits = f.lo + f.hi * 8;
}

static void in_a_loop(void)
{
    unsigned char i;
    loop = 0;
    for (i = 0; i < 3; i++) {
        /* row[2] is zero again on every pass, so each row sums to 2i + 11 and loop ends at 155. */
        unsigned char row[3] = {i, count(i)};
        row[2] += 10;
        loop = loop * 3 + row[0] + row[1] + row[2];
    }
}

void main(void)
{
    pointers_to_autos();
    members(6);
    partial_lists(8);
    union_and_bits(5);
    in_a_loop();
    for (;;) ;
}
