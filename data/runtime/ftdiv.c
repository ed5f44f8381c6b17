/* 24-bit floating-point division. */
#include "fpglue.h"

float __ftdiv(float a, float b)
{
    float r;
    unsigned long v = __fpdiv(FT_BITS(a), FT_BITS(b), FP_PREC24);
    FT_SET(r, v);
    return r;
}
