/* Automatic aggregates whose initial values are read from program memory: arrays of
   bytes, ints, longs, pointers and structures, structures with pointers to RAM and to
   tables, nested structures, strings, all-zero and partial values, values beside
   computed ones, in a chain of calls, in an interrupt function and in a function that
   both main and the interrupt call (each level has its own copy), and fresh at every
   call. Thirteen arrays of 76
   bytes in functions that never run together fill the RAM only if their values are
   held there a second time, which the chips cannot. A local static that the program
   writes, or whose address it takes, keeps its place in RAM. */
/* dump: bytes:5 ints:8 longs:12 via:2 text:2 pts:2 rec:2 nest:4 str:2 zeros:2 chain:4 statics:4 press:2 mixed:2 m:2 */
/* sim: --irq=300,383,466,549,632,715,798,881,964,1047,1130,1213,1296,1379,1462,1545,1628,1711,1794,1877,1960 */
/* expect: wrong:1=0 seen:2=0x02C1 */
#ifdef __QELC__
typedef int i16; typedef long i32;
#else
typedef short i16; typedef int i32;
#endif
unsigned char bytes[5];
i16 ints[4];
i32 longs[3];
i16 via, text, pts, rec, str, zeros, mixed, press;
i32 nest, chain;
i16 statics[2];
i16 seen, m;
unsigned char ticks, wrong;
unsigned char g1 = 3, g2 = 40, gbuf[4] = {9, 8, 7, 6};
const i16 ctab[3] = {100, 200, 300};

struct pt { signed char x; i16 y; };
struct rec { unsigned char *ram; const char *rom; const i16 *tab; i16 n; };
struct outer { struct pt a; i32 z; struct pt b[2]; unsigned char tag[3]; };

static void scalars(unsigned char k)
{
    unsigned char b[5] = {1, 2, 3, 250, 255};
    i16 w[4] = {-1, 300, -32767 - 1, 12345};
    i32 l[3] = {-100000L, 0x12345678L, 7};
    unsigned char i;
    for (i = 0; i < 5; i++) {
        bytes[i] += b[i] + k;
        b[i] = 0;
    }
    for (i = 0; i < 4; i++)
        ints[i] += w[i] * k;
    w[1] = 0;
    for (i = 0; i < 3; i++)
        longs[i] += l[i] + k;
}

static void pointers(unsigned char k)
{
    unsigned char *p[3] = {&g1, &g2, gbuf + 2};
    const char *names[3] = {"one", "two", "three"};
    struct pt a[3] = {{1, -2}, {3, 400}, {-5, 6}};
    struct rec r = {&g2, "abc", ctab + 1, 5};
    via += *p[0] + *p[1] + *p[2] + k;
    *p[k & 1] += 1;
    text += names[0][1] + names[1][2] + names[2][k];
    pts += a[k].x + a[k].y + a[2 - k].y;
    a[k].y = 0;
    rec += *r.ram + r.rom[k] + *r.tab + r.n;
    r.n = 0;
}

static i32 nested(unsigned char k)
{
    struct outer o = {{1, -2}, 70000L, {{3, 4}, {5, -6}}, "xy"};
    o.z += k;
    o.b[k & 1].y += o.a.x;
    return o.z + o.a.y + o.b[0].y + o.b[1].y + o.tag[0] + o.tag[2];
}

static i16 strings(unsigned char k)
{
    char s[] = "Hello";
    char t[8] = "ab";
    i16 r = s[k] + t[k] + t[7] + (i16)sizeof s;
    s[k] = 'j';
    return r + s[0];
}

static i16 zeroes(unsigned char k)
{
    i16 z[5] = {0};
    struct pt zp = {0};
    i32 q[4] = {1};
    z[k] += 3;
    zp.y += k;
    q[k] += 5;
    return z[0] + z[k] + zp.y + (i16)q[0] + (i16)q[3];
}

static i16 partly_computed(i16 k)
{
    i16 m[4] = {1, k, 3, k * 2};
    struct pt c = {4, k};
    return m[0] + m[1] + m[2] + m[3] + c.x + c.y;
}

static i32 inner(unsigned char k)
{
    i32 v[3] = {1000000L, -2, 3};
    v[k] *= 2;
    return v[0] + v[1] + v[2];
}

static i32 outer_call(unsigned char k)
{
    i16 u[3] = {11, 22, 33};
    struct pt q = {7, -700};
    i32 r = inner(k);
    u[k] += 1;
    return r + u[0] + u[1] + u[2] + q.x + q.y;
}

/* Only ever copied: may live in program memory like the values of automatics. */
static i16 copied(unsigned char k)
{
    static struct pt start = {2, 30};
    struct pt now = start;
    now.y += k;
    return now.x + now.y;
}

/* Written: its value goes on from call to call. */
static i16 counted(unsigned char k)
{
    static i16 count[3] = {5, 6, 7};
    i16 copy[3];
    unsigned char i;
    count[k] += 10;
    for (i = 0; i < 3; i++)
        copy[i] = count[i];
    return copy[0] + copy[1] + copy[2];
}

/* Its address is taken: what the pointer reaches is changed through it. */
static i16 addressed(unsigned char k)
{
    static i16 cells[2] = {1, 2};
    i16 *p = cells;
    i16 here[2];
    p[k] += 100;
    here[0] = cells[0];
    here[1] = cells[1];
    return here[0] + here[1];
}

#define R4(b) (b), (b) + 3, (b) + 7, (b) + 12
#define R76(b) R4(b), R4(b + 1), R4(b + 2), R4(b + 3), R4(b + 4), R4(b + 5), R4(b + 6), \
    R4(b + 7), R4(b + 8), R4(b + 9), R4(b + 10), R4(b + 11), R4(b + 12), R4(b + 13), \
    R4(b + 14), R4(b + 15), R4(b + 16), R4(b + 17), R4(b + 18)
#define PRESS(n) \
    static unsigned char press##n(unsigned char i) \
    { \
        unsigned char t[76] = {R76(n * 9)}; \
        t[i] += n; \
        return t[i] ^ t[75 - i]; \
    }
PRESS(1) PRESS(2) PRESS(3) PRESS(4) PRESS(5) PRESS(6) PRESS(7)
PRESS(8) PRESS(9) PRESS(10) PRESS(11) PRESS(12) PRESS(13)

i16 weigh(unsigned char k)
{
    i16 w[5] = {3, -1, 40, 7, 1000};
    struct { unsigned char a; i16 b; } p = {2, -300};
    w[k] += p.a;
    return w[k] + w[4] + p.b;
}

void interrupt isr(void)
{
    unsigned char steps[6] = {1, 2, 3, 4, 5, 6};
    asm("bcf 0Bh,1");
    if (steps[ticks & 3] != (ticks & 3) + 1 || steps[5] != 6)
        wrong = 1;
    steps[ticks & 3] = 0;
    ticks++;
    seen = weigh(0) + steps[5] - 6;
}

void main(void)
{
    unsigned char k;
    asm("movlw 090h");
    asm("movwf 0Bh");
    for (k = 0; k < 2; k++) {
        scalars(k + 1);
        pointers(k);
        nest += nested(k);
        str += strings(k);
        zeros += zeroes(k);
        mixed += partly_computed(k + 5);
        chain += outer_call(k);
        statics[0] += copied(k) + counted(k);
        statics[1] += addressed(k);
    }
    press = press1(0) + press2(1) + press3(2) + press4(3) + press5(4) + press6(5) + press7(6);
    for (k = 0; k < 40; k++)
        m += weigh(k % 4);
    asm("clrf 0Bh");
    press += press8(7) + press9(8) + press10(9) + press11(10) + press12(11) + press13(75);
    for (;;) ;
}
