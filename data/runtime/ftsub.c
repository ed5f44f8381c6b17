/* 24-bit floating-point subtraction. */
#include "fpglue.h"

float __ftsub(float a, float b)
{
    float r;
    unsigned long v = __fpadd(FT_BITS(a), FT_BITS(b) ^ FP_SIGN, FP_PREC24);
    FT_SET(r, v);
    return r;
}
