/* 32-bit floating-point negation: the sign bit flips (a NaN's too). */
#include "fpglue.h"

double __flneg(double a)
{
    FP_BYTE(a, 3) ^= 0x80;
    return a;
}
