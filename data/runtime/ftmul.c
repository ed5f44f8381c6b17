/* 24-bit floating-point multiplication. */
#include "fpglue.h"

float __ftmul(float a, float b)
{
    float r;
    unsigned long v = __fpmul(FT_BITS(a), FT_BITS(b), FP_PREC24);
    FT_SET(r, v);
    return r;
}
