/* The 24-bit floating-point conversion helpers over random operands (subnormals, large and small
   exponents, infinities and NaNs among them) against a host model of the format: the
   host computes in double and rounds once to 16 significant bits. Each result folds into
   a checksum per operation; a NaN counts as one pattern. */
/* sim: --cycles=900000000 */
/* dump: chk_tol:4 chk_ltof:4 chk_itof:4 count:2 */
#define ROUNDS 1000
unsigned long seed = 2463534242UL;
unsigned long chk_tol, chk_ltof, chk_itof;
unsigned int count;
float x;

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

void main(void)
{
    float r;
    unsigned long u;
    unsigned char c;
    long n;
    for (count = 0; count < ROUNDS; count++) {
        u = pattern();
        SETF(x, u);
        u = BITS(x);
        /* in range of long only: beyond it C leaves the result open */
        if (((u >> 23) & 0xFF) < 157) {
            n = (long)x;
            chk_tol = ((chk_tol << 7) ^ (chk_tol >> 25) ^ ((unsigned long)n & 0xFFFFFFFFUL)) & 0xFFFFFFFFUL;
        }
        /* the host's long may be wider: the sign comes from bit 31 on both */
        u = draw();
        u = (u ^ (draw() << 16)) & 0xFFFFFFFFUL;
        n = (long)(u ^ 0x80000000UL) - 2147483647L - 1;
        if ((draw() & 3) == 0) {
            c = (unsigned char)(draw() >> 27);
            n >>= c;
        }
        r = M(n);
        chk_ltof = fold(chk_ltof, r);
        r = M((unsigned long)(n & 0xFFFFFFFFUL));
        chk_ltof = fold(chk_ltof, r);
        r = M((short)n);
        chk_itof = fold(chk_itof, r);
        r = M((unsigned short)n);
        chk_itof = fold(chk_itof, r);
        r = M((signed char)n);
        chk_itof = fold(chk_itof, r);
        r = M((unsigned char)n);
        chk_itof = fold(chk_itof, r);
    }
    for (;;) ;
}
