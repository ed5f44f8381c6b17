/* Automatic arrays of pointers and of structures, and a structure with pointers to RAM
   and to tables, whose initial values are read from program memory
   (auto_initial_values_from_program_memory.c, what fits Q12A). */
/* dump: acc:12 big:4 */
#ifdef __QELC__
typedef int i16; typedef long i32;
#else
typedef short i16; typedef int i32;
#endif
i16 acc[6];
i32 big;
unsigned char g1 = 3, g2 = 40, gbuf[3] = {9, 8, 7};
const i16 ctab[3] = {100, 200, 300};

struct pt { signed char x; i16 y; };
struct rec { unsigned char *ram; const char *rom; const i16 *tab; signed char n; };

static void pointers(unsigned char k)
{
    unsigned char *p[3] = {&g1, &g2, gbuf + 2};
    const char *names[2] = {"one", "two"};
    acc[0] += *p[0] + *p[1] + *p[2] + k;
    *p[k & 1] += 1;
    acc[1] += names[0][k] + names[1][2 - k];
}

static void structures(unsigned char k)
{
    struct pt a[2] = {{1, -2}, {3, 400}};
    acc[2] += a[k].x + a[k].y + a[1 - k].y;
    a[k].y = 0;
    acc[2] += a[k].y;
}

static void record(unsigned char k)
{
    struct rec r = {&g2, "abc", ctab + 1, 5};
    acc[3] += *r.ram + r.rom[k] + *r.tab + r.n;
    r.n = 0;
}

void main(void)
{
    unsigned char k;
    for (k = 0; k < 2; k++) {
        pointers(k);
        structures(k);
        record(k);
    }
    for (;;) ;
}
