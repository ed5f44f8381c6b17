/* 24-bit floating-point negation: the sign bit flips (a NaN's too). */
#include "fpglue.h"

float __ftneg(float a)
{
    unsigned long v = FT_BITS(a) ^ FP_SIGN;
    FT_SET(a, v);
    return a;
}
