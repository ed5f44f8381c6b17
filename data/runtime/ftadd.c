/* 24-bit floating-point addition. */
#include "fpglue.h"

float __ftadd(float a, float b)
{
    float r;
    unsigned long v = __fpadd(FT_BITS(a), FT_BITS(b), FP_PREC24);
    FT_SET(r, v);
    return r;
}
