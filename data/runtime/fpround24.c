/* A 32-bit floating-point pattern rounded to the 24-bit format's 16 significant bits (the
   low byte of the result is 0). A NaN stays a NaN. */
#include "fpcore.h"

unsigned long __fpround24(unsigned long a)
{
    unsigned char e, flags = (FP_BYTE(a, 3) & FP_NEG) | FP_PREC24;
    FP_EXP(a, e);
    if (e == 255) {
        if (FP_FRACTION(a)) {
            FP_BYTE(a, 2) |= 0x40;
            FP_BYTE(a, 0) = 0;
        }
        return a;
    }
    /* the significand in place, its leading bit at 31 */
    a <<= 8;
    FP_BYTE(a, 3) &= 0x7F;
    if (e)
        FP_BYTE(a, 3) |= 0x80;
    else
        e = 1;
    return __fppack(a, e, flags);
}
