/* 24-bit floating-point negation: the sign bit flips (a NaN's too). */
#include "fpglue.h"

float __ftneg(float a)
{
    FT_BYTE(a, 2) ^= 0x80;
    return a;
}
