/* Normalising, rounding and packing of a floating-point result. */
#include "fpcore.h"

unsigned long __fppack(unsigned char neg, int e, unsigned long m, unsigned char sticky, unsigned char prec)
{
    unsigned char rem;
    if (m == 0)
        return neg ? FP_SIGN : 0;
    while (!(FP_BYTE(m, 3) & 0x80)) {
        m <<= 1;
        e--;
    }
    if (e >= 255)
        return neg ? (FP_SIGN | FP_INF) : FP_INF;
    if (e < 1) {
        /* below the normal range: the subnormal pattern, whose leading bit is no longer
           hidden */
        while (e < 1) {
            if (FP_BYTE(m, 0) & 1)
                sticky = 1;
            m >>= 1;
            e++;
            if (m == 0)
                break;
        }
        e = 1;
    }
    /* the bits below the kept ones decide the rounding: with 16 bits kept the lowest
       byte only joins the sticky bit, and the byte below the kept bits is compared with
       its half either way (a byte, where a comparison of longs would need their code
       and their room) */
    if (prec != FP_PREC32) {
        if (FP_BYTE(m, 0))
            sticky = 1;
        m >>= 8;
    }
    rem = FP_BYTE(m, 0);
    m >>= 8;
    /* a carry out of the significand moves into the exponent, up to the infinity */
    if (rem > 0x80 || (rem == 0x80 && (sticky || (FP_BYTE(m, 0) & 1))))
        m++;
    if (prec != FP_PREC32)
        m <<= 8;
    m += (unsigned long)(e - 1) << 23;
    if (neg)
        FP_BYTE(m, 3) |= 0x80;
    return m;
}
