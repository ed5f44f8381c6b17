/* 32-bit floating-point negation: the sign bit flips (a NaN's too). */
#include "fpglue.h"

double __flneg(double a)
{
    unsigned long v = FL_BITS(a) ^ FP_SIGN;
    FL_SET(a, v);
    return a;
}
