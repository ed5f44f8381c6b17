/* Floating-point value to a 32-bit integer, truncated toward zero. Values from 2^31 up to
   2^32 give the bits of the unsigned value; a NaN gives 0, and a value beyond the range
   0x80000000. */
#include "fpcore.h"

unsigned long __fptol(unsigned long a)
{
    unsigned char e, neg;
    /* the sign apart, the magnitude shifts in place */
    neg = FP_BYTE(a, 3) & 0x80;
    FP_EXP(a, e);
    if (e < 127 || (e == 255 && FP_FRACTION(a)))
        return 0;
    if (e > 158 || (e == 158 && neg))
        return FP_SIGN;
    e = 158 - e;
    a <<= 8;
    FP_BYTE(a, 3) |= 0x80;
    a >>= e;
    if (neg)
        a = -a;
    return a;
}
