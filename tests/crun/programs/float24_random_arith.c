/* The 24-bit floating-point helpers of arithmetic and comparison over random operands (subnormals, large and small
   exponents, infinities and NaNs among them) against a host model of the format: the
   host computes in double and rounds once to 16 significant bits. Each result folds into
   a checksum per operation; a NaN counts as one pattern. */
/* sim: --cycles=900000000 */
/* dump: chk_add:4 chk_sub:4 chk_mul:4 chk_div:4 chk_cmp:4 chk_neg:4 count:2 */
#define ROUNDS 2000
unsigned long seed = 2463534242UL;
unsigned long chk_add, chk_sub, chk_mul, chk_div, chk_cmp, chk_neg;
unsigned int count;
float x, y;

unsigned long draw(void)
{
    seed = (seed * 1103515245UL + 12345UL) & 0xFFFFFFFFUL;
    return seed;
}

/* a random pattern: any, subnormal, huge, near 1, or an infinity or NaN */
unsigned long pattern(void)
{
    /* one draw a statement: the order of the draws is the same on both sides */
    unsigned long u = draw() >> 16;
    unsigned char k;
    u |= draw() & 0xFFFF0000UL;
    k = (unsigned char)(draw() >> 24) & 15;
    if (k == 0)
        u &= 0x807FFFFFUL;
    else if (k == 1)
        u = (u & 0x80FFFFFFUL) | 0x7F000000UL;
    else if (k == 2)
        u = (u & 0x807FFFFFUL) | 0x3F800000UL;
    else if (k == 3)
        u = (u & 0x807FFFFFUL) | 0x7F800000UL;
    else if (k == 4)
        u &= 0x80FFFFFFUL;
    return u;
}

/* a value's bits as the upper three bytes of an IEEE single pattern */
#ifdef _NQC_
#define BYTE(f, i) (((unsigned char *)&(f))[i])
#define BITS(f) (((unsigned long)BYTE(f, 2) << 24) | ((unsigned long)BYTE(f, 1) << 16) | ((unsigned long)BYTE(f, 0) << 8))
#define SETF(f, u) (BYTE(f, 0) = (unsigned char)((u) >> 8), BYTE(f, 1) = (unsigned char)((u) >> 16), BYTE(f, 2) = (unsigned char)((u) >> 24))
#define M(v) (v)
#else
#include <math.h>
#include <string.h>
static unsigned long BITS_of(float f) { unsigned int u; memcpy(&u, &f, 4); return u & 0xFFFFFF00u; }
#define BITS(f) BITS_of(f)
#define SETF(f, u) do { unsigned int v_ = (unsigned int)(u) & 0xFFFFFF00u; memcpy(&(f), &v_, 4); } while (0)
/* the 24-bit format's rounding of an exact (or double-rounded-safe) value */
static float m24(double x)
{
    double a = fabs(x), r;
    if (isnan(x) || isinf(x)) return (float)x;
    if (a < ldexp(1, -126)) r = ldexp(nearbyint(ldexp(a, 141)), -141);
    else { int e; double m = frexp(a, &e); r = ldexp(nearbyint(ldexp(m, 16)), e - 16); }
    if (r >= ldexp(1, 128)) r = INFINITY;
    return (float)(signbit(x) ? -r : r);
}
#define M(v) m24((double)(v))
#endif

unsigned long fold(unsigned long chk, float r)
{
    unsigned long u = BITS(r);
    if ((u & 0x7FFFFFFFUL) > 0x7F800000UL)
        u = 0x7FC00000UL;
    chk ^= u;
    return ((chk << 3) | (chk >> 29)) & 0xFFFFFFFFUL;
}

void main(void)
{
    float r;
    unsigned long u;
    unsigned char c;
    for (count = 0; count < ROUNDS; count++) {
        u = pattern();
        SETF(x, u);
        u = pattern();
        SETF(y, u);
        chk_add = fold(chk_add, M((double)x + y));
        chk_sub = fold(chk_sub, M((double)x - y));
        chk_mul = fold(chk_mul, M((double)x * y));
        chk_div = fold(chk_div, M((double)x / y));
        r = -x;
        chk_neg = fold(chk_neg, r);
        c = 0;
        if (x < y) c |= 1;
        if (x <= y) c |= 2;
        if (x > y) c |= 4;
        if (x >= y) c |= 8;
        if (x == y) c |= 16;
        if (x != y) c |= 32;
        chk_cmp = ((chk_cmp << 5) ^ (chk_cmp >> 27) ^ c) & 0xFFFFFFFFUL;
    }
    for (;;) ;
}
