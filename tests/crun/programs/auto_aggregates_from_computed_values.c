/* dump: ptrs:2 fromparams:2 nested:2 elided:2 partial:2 chars:2 unions:2 bits:2 calls:2 order:2 loop:2 deep:2 consts:2 */
/* An automatic array, structure or union whose braced initialiser holds values computed
   at run time (addresses of automatic objects, parameters, calls, any expression) takes
   its constant elements from its table and each computed value in its element or member:
   every expression evaluated once, in the order of the initialiser, on every entry to the
   block; what the initialiser leaves out is zero. */
struct pair { int a; char b; long c; };
struct flags { unsigned lo : 3; unsigned hi : 5; int word; unsigned top : 4; };
union num { int i; unsigned char c[2]; };
struct holder { struct pair p[2]; int *at; char tag; };

int ptrs, fromparams, nested, elided, partial, chars, unions, bits, calls, order, loop, deep, consts;
int g = 40;
int trace[8];
int traced;

static int count(int v) { calls++; return v + 1; }
static int mark(int v) { trace[traced++ & 7] = v; return v; }

static void pointers_to_autos(void)
{
    int l[3];
    int x = 9;
    int *p[5] = {&l[2], &x, 0, &l[0], &g};
    int **pp[2] = {&p[1], &p[4]};
    l[0] = 1; l[1] = 2; l[2] = 3;
    ptrs = *p[0] + *p[1] * 10 + (p[2] == 0) * 100 + *p[3] * 1000 + **pp[0] + **pp[1];
}

static void from_parameters(int k, char c, long w)
{
    struct pair s = {k, c, w + count(k)};
    struct pair t = {1, c, 3};
    fromparams = s.a + s.b * 3 + (int)(s.c >> 4) + (int)(s.c & 0xFF) + t.a + t.b + (int)t.c;
}

static void nested_arrays(int k)
{
    struct pair ps[3] = {{1, 2, 3}, {k, 5, count(k)}, {7, k - 1, 9L * k}};
    nested = 0;
    for (int i = 0; i < 3; i++) nested = nested * 7 + ps[i].a + ps[i].b * 2 + (int)ps[i].c * 3;
}

static void brace_elision(int k)
{
    int m[2][3] = {k, 2, k * 2, 4, count(5)};
    struct pair q[2] = {k, 1, 2, 3, k, 5};
    elided = m[0][0] + m[0][1] * 3 + m[0][2] * 5 + m[1][0] * 7 + m[1][1] * 11 + m[1][2] * 13 +
             q[0].a + q[0].b + (int)q[0].c + q[1].a * 17 + q[1].b * 19 + (int)q[1].c * 23;
}

static void partial_lists(int k)
{
    long big[6] = {k, count(k)};
    struct pair s = {k};
    int m[3][2] = {{k}, {count(1)}};
    partial = (int)big[0] + (int)big[1] + (int)big[2] + (int)big[3] + (int)big[4] + (int)big[5] +
              s.a + s.b + (int)s.c + m[0][0] + m[0][1] + m[1][0] + m[1][1] + m[2][0] + m[2][1];
}

static void strings_beside(int k)
{
    char name[6] = "abc";
    int codes[3] = {name[0], k, name[2]};
    char tail[] = "xy";
    chars = name[0] + name[3] + name[5] + codes[0] * 2 + codes[1] * 3 + codes[2] * 5 + (int)sizeof tail + tail[2];
}

static void union_first(int k)
{
    union num u = {k * 257};
    union num v = {count(0x1234)};
    unions = u.c[0] + u.c[1] * 3 + v.i;
}

static void bit_fields(int k)
{
    struct flags f = {k, k + 20, count(100), k * 3};
    struct flags e = {1, 2, 3, 4};
    bits = f.lo + f.hi * 8 + f.word * 2 + f.top * 512 + e.lo + e.hi + e.word + e.top;
}

static void evaluation_order(int k)
{
    int a[4] = {mark(k), 5, mark(k + 1), mark(k + 2)};
    struct pair s = {mark(a[3]), 2, mark(a[0])};
    order = a[0] + a[1] + a[2] + a[3] + s.a + (int)s.c;
    for (int i = 0; i < 5; i++) order = order * 3 + trace[i];
}

static void in_a_loop(void)
{
    loop = 0;
    for (int i = 0; i < 4; i++) {
        int before = calls;
        int row[4] = {i, count(i), 7};
        struct pair s = {i * i, 0, row[1]};
        row[0] += 10;
        row[3] += 100;
        s.b += 1;
        loop = loop * 5 + row[0] + row[1] + row[2] + row[3] + s.a + s.b + (int)s.c + (calls - before) * 1000;
    }
}

static void deeper(int k)
{
    int v = k;
    struct holder h[2] = {{{{1, 2, 3}, {v, 4, 5}}, &v, 'z'}, {{{6, 7, 8}}, 0, (char)count(k)}};
    v += 1;
    deep = h[0].p[0].a + h[0].p[1].a * 3 + *h[0].at * 5 + h[0].tag + h[1].p[0].c + h[1].p[1].a +
           (h[1].at == 0) + h[1].tag * 7;
}

/* Const objects that would be kept static stay automatic when a value is computed. */
static int const_lists(int k)
{
    int x = k, y = k * 2;
    int * const at[3] = {&x, &y, &x};
    const int ** const twice[2] = {0, (const int **)&at[1]};
    const struct pair cp = {k, 3, count(k)};
    const int fixed[2] = {4, 5};
    const int mixed[3] = {fixed[1], 6, k};
    int * const unsized[] = {&y, &x};
    const union num cu = {k + 0x300};
    *at[2] += 1;
    return *at[0] * 3 + *at[1] + **twice[1] * 5 + (twice[0] == 0) + cp.a + cp.b + (int)cp.c +
           fixed[0] + mixed[0] * 2 + mixed[1] + mixed[2] * 7 +
           *unsized[0] * 11 + *unsized[1] * 13 + (int)(sizeof unsized / sizeof unsized[0]) * 17 + cu.c[0] + cu.c[1] * 19;
}

void main(void)
{
    pointers_to_autos();
    from_parameters(21, 'q', 70000L);
    nested_arrays(6);
    brace_elision(3);
    partial_lists(8);
    strings_beside(2);
    union_first(3);
    bit_fields(5);
    evaluation_order(11);
    in_a_loop();
    deeper(4);
    consts = const_lists(3) * 3 + const_lists(8);
    for (;;) ;
}
