/* Normalising, rounding and packing of a floating-point result. */
#include "fpcore.h"

unsigned long __fppack(unsigned long m, int e, unsigned char flags)
{
    unsigned char rem;
    if (m == 0)
        goto signed_m;
    while (!(FP_BYTE(m, 3) & 0x80)) {
        m <<= 1;
        e--;
    }
    if (e >= 255) {
        m = FP_INF;
        goto signed_m;
    }
    if (e < 1) {
        /* below the normal range: the subnormal pattern, whose leading bit is no longer
           hidden */
        do {
            if (FP_BYTE(m, 0) & 1)
                flags |= FP_STICKY;
            m >>= 1;
        } while (++e != 1 && m != 0);
        e = 1;
    }
    /* the bits below the kept ones decide the rounding: with 16 bits kept the lowest
       byte only joins the sticky bit, and the byte below the kept bits is compared with
       its half either way (a byte, where a comparison of longs would need their code
       and their room) */
    if (flags & FP_PREC24) {
        if (FP_BYTE(m, 0))
            flags |= FP_STICKY;
        m >>= 8;
    }
    rem = FP_BYTE(m, 0);
    m >>= 8;
    /* rounding up: a carry out of the significand moves into the exponent, up to the
       infinity */
    if (rem > 0x80 || (rem == 0x80 && ((flags & FP_STICKY) || (FP_BYTE(m, 0) & 1))))
        m++;
    if (flags & FP_PREC24)
        m <<= 8;
    /* the exponent field, e - 1, added at bit 23 (the hidden bit, when set, makes it e)
       a byte at a time: its low bit is a carrying 0x80 into byte 2 */
    rem = FP_BYTE(e, 0) - 1;
    FP_BYTE(m, 3) += rem >> 1;
    if (rem & 1) {
        FP_BYTE(m, 2) ^= 0x80;
        if (!(FP_BYTE(m, 2) & 0x80))
            FP_BYTE(m, 3)++;
    }
signed_m:
    FP_BYTE(m, 3) |= flags & FP_NEG;
    return m;
}
