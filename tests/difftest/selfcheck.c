/* The reference's own check: what this program computes is known for a 16-bit int and a
 * 32-bit long, and each check that fails adds one to the result (0 when all hold). It
 * covers what the route through msp430's IR run on the host could get wrong: the widths
 * and promotions, the layout of structures (copies, addresses of members in static
 * initialisers), and arrays of pointers, whose elements are wider on the host (addresses
 * of elements in static initialisers, copies and fills of local arrays). */
#include "csmith.h"

struct S { char a; long b; int c; };
struct T { unsigned char x; struct S s; unsigned int y; };

static int g1, g2, g3;
static int *ptrs[3] = {&g1, &g2, &g3};
static int **pp = &ptrs[2];
static int *const *cpp = &ptrs[1];
static struct S arr[3] = {{1, 2L, 3}, {4, 5L, 6}, {7, 8L, 9}};
static long *pb = &arr[2].b;
static int *pc = &arr[1].c;
static struct T t = {1, {2, 0x12345678L, 4}, 5};
static unsigned int *py = &t.y;
static int errors;

static void check(int ok)
{
    if (!ok)
        errors++;
}

/* Leaves its frame full of ones, so that what the next call does not set is not 0. */
static long smash(void)
{
    volatile long junk[24];
    int i;
    long sum = 0;
    for (i = 0; i < 24; i++)
        junk[i] = -1L;
    for (i = 0; i < 24; i++)
        sum += junk[i];
    return sum;
}

static struct S bump(struct S s)
{
    s.b += 1;
    s.c -= 1;
    return s;
}

static long mix(signed char a, unsigned int b, long c, unsigned char d, int e)
{
    return a + b + c + d + e;
}

static void widths(void)
{
    unsigned int u = 65535u;
    unsigned char c = 255;
    int i = 32767;
    check(sizeof(int) == 2 && sizeof(long) == 4 && sizeof(short) == 2);
    check(sizeof(0x8000) == 2 && sizeof(32768) == 4 && sizeof(c + c) == 2);
    check(u + 1 == 0);
    check(u + 1L == 65536L);
    check((unsigned int)-1 == 65535u);
    check(-0x8000 > 0);
    check(-32768 < 0);
    check(-1 < 0u == 0);
    check(-1L < 1u);
    check(c + 1 == 256);
    check(i + 1L == 32768L);
    check(40000u * 2u == 14464u);
    check((int)40000L == -25536);
    check((signed char)200 == -56);
    check((unsigned int)-1L == 65535u);
    check(-7 / 2 == -3 && -7 % 2 == -1);
    check(1u << 15 == 32768u);
    check((-1 >> 1) == -1);
    check((u >> 15) == 1);
    check((long)u * 2 == 131070L);
    check(mix(-1, 65535u, 100000L, 255, -32768) == 100000L + 65535L + 254L - 32768L);
}

static void layouts(void)
{
    struct S s1 = {1, 0x12345678L, 3}, s2;
    struct T t2;
    check(sizeof(struct S) == 8 && sizeof(struct T) == 12);
    s2 = s1;
    check(s2.a == 1 && s2.b == 0x12345678L && s2.c == 3);
    s2 = bump(s1);
    check(s2.b == 0x12345679L && s2.c == 2);
    *pb = 70000L;
    check(arr[2].b == 70000L && arr[2].c == 9);
    *pc = -6;
    check(arr[1].c == -6 && arr[1].b == 5L);
    check(*py == 5u);
    t2 = t;
    check(t2.s.b == 0x12345678L && t2.y == 5u && t2.s.c == 4);
}

static void pointer_arrays(void)
{
    int *lp[4] = {&g1, &g2, &g3, &g1};
    int *lz[4] = {0};
    int **lq[3] = {&ptrs[0], &ptrs[2], &ptrs[1]};
    **pp = 5;
    check(g3 == 5);
    **cpp = 6;
    check(g2 == 6);
    *lp[3] = 9;
    check(g1 == 9 && *lp[2] == 5 && *lp[1] == 6);
    check(lz[0] == 0 && lz[1] == 0 && lz[2] == 0 && lz[3] == 0);
    check(*lq[1] == &g3 && **lq[2] == 6 && lq[0] != lq[1]);
    check(pp == &ptrs[2] && cpp != &ptrs[2] && *pp != ptrs[0]);
}

int main(void)
{
    smash();
    widths();
    smash();
    layouts();
    smash();
    pointer_arrays();
    platform_main_end(errors, 0);
    return 0;
}
