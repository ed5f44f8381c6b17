/* Automatic arrays of bytes, ints and longs whose initial values are read from program
   memory, fresh at every call (auto_initial_values_from_program_memory.c, what fits
   Q12A). */
/* The RAM left beside fill holds the automatics once, not their values a second time. */
/* dump: acc:12 big:4 fill:12 */
#ifdef __QELC__
typedef int i16; typedef long i32;
#else
typedef short i16; typedef int i32;
#endif
i16 acc[6];
unsigned char fill[12];
i32 big;
unsigned char g1 = 3, g2 = 40, gbuf[3] = {9, 8, 7};
const i16 ctab[3] = {100, 200, 300};

struct pt { signed char x; i16 y; };
struct rec { unsigned char *ram; const char *rom; const i16 *tab; signed char n; };

static void scalars(unsigned char k)
{
    unsigned char b[4] = {1, 2, 250, 255};
    i16 w[3] = {-1, 300, -32767 - 1};
    unsigned char i;
    for (i = 0; i < 4; i++) {
        acc[i] += b[i] + k;
        b[i] = 0;
    }
    for (i = 0; i < 3; i++)
        acc[3 + i] += w[i] + k;
}

static void wide(unsigned char k)
{
    i32 l[2] = {-100000L, 0x12345678L};
    big += l[0] + k;
    big += l[1] - k;
    l[k] = 0;
    big += l[0];
}

void main(void)
{
    unsigned char k;
    for (k = 0; k < 2; k++) {
        scalars(k + 1);
        wide(k);
    }
    fill[11] = acc[0];
    for (;;) ;
}
