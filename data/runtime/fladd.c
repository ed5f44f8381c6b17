/* 32-bit floating-point addition. */
#include "fpglue.h"

double __fladd(double a, double b)
{
    /* The sum is rounded to nearest, ties to even, at 24 significant bits. */
    FL_SET(a, __fpadd(FL_BITS(a), FL_BITS(b), FP_PREC32));
    return a;
}
