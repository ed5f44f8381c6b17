/* A 32-bit floating-point pattern rounded to the 24-bit format's 16 significant bits (the
   low byte of the result is 0). A NaN stays a NaN. */
#include "fpcore.h"

unsigned long __fpround24(unsigned long a)
{
    int e = (int)((a >> 23) & 0xFF);
    unsigned long m = (a << 8) & 0x7FFFFF00UL;
    if (e == 255) {
        if (a & 0x7FFFFFUL)
            return (a | 0x400000UL) & 0xFFFFFF00UL;
        return a;
    }
    if (e)
        m |= FP_SIGN;
    else
        e = 1;
    return __fppack((a & FP_SIGN) != 0, e, m, 0, FP_PREC24);
}
