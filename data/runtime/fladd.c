/* 32-bit floating-point addition. */
#include "fpglue.h"

double __fladd(double a, double b)
{
    double r;
    unsigned long v = __fpadd(FL_BITS(a), FL_BITS(b), FP_PREC32);
    FL_SET(r, v);
    return r;
}
