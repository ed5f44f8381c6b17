/* 32-bit floating-point multiplication. */
#include "fpglue.h"

double __flmul(double a, double b)
{
    double r;
    unsigned long v = __fpmul(FL_BITS(a), FL_BITS(b), FP_PREC32);
    FL_SET(r, v);
    return r;
}
