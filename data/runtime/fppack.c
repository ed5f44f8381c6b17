/* Normalising, rounding and packing of a floating-point result. */
#include "fpcore.h"

unsigned long __fppack(unsigned char neg, int e, unsigned long m, unsigned char sticky, unsigned char prec)
{
    unsigned long r, rem, half;
    if (m == 0)
        return neg ? FP_SIGN : 0;
    while (!(m & FP_SIGN)) {
        m <<= 1;
        e--;
    }
    if (e >= 255)
        return neg ? (FP_SIGN | FP_INF) : FP_INF;
    if (e < 1) {
        /* below the normal range: the subnormal pattern, whose leading bit is no longer
           hidden */
        while (e < 1) {
            if (m & 1)
                sticky = 1;
            m >>= 1;
            e++;
            if (m == 0)
                break;
        }
        e = 1;
    }
    /* the bits below the kept ones decide the rounding */
    if (prec == FP_PREC32) {
        half = 0x80;
        rem = m & 0xFF;
        m >>= 8;
    } else {
        half = 0x8000;
        rem = m & 0xFFFF;
        m >>= 16;
    }
    /* a carry out of the significand moves into the exponent, up to the infinity */
    if (rem > half || (rem == half && (sticky || (m & 1))))
        m++;
    if (prec != FP_PREC32)
        m <<= 8;
    r = (unsigned long)(e - 1);
    r <<= 23;
    r += m;
    return neg ? (r | FP_SIGN) : r;
}
