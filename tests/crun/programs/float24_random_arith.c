/* The 24-bit floating-point helpers of arithmetic and comparison over random operands (subnormals, large and small
   exponents, infinities and NaNs among them) against a host model of the format: the
   host computes in double and rounds once to 16 significant bits. Each result folds into
   a checksum per operation; a NaN counts as one pattern. */
/* sim: --cycles=900000000 */
/* dump: chk_add:4 chk_sub:4 chk_mul:4 chk_div:4 chk_cmp:4 chk_neg:4 count:2 */
#define ROUNDS 2000
unsigned long seed = 2463534242UL;
unsigned long chk_neg;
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

#include "float24_model.h"
#include "float_pair_checks.h"

void main(void)
{
    float r;
    unsigned long u;
    for (count = 0; count < ROUNDS; count++) {
        u = pattern();
        SETF(x, u);
        u = pattern();
        SETF(y, u);
        r = -x;
        chk_neg = fold(chk_neg, r);
        CHECK_PAIR();
    }
    for (;;) ;
}
