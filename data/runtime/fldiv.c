/* 32-bit floating-point division. */
#include "fpglue.h"

double __fldiv(double a, double b)
{
    double r;
    unsigned long v = __fpdiv(FL_BITS(a), FL_BITS(b), FP_PREC32);
    FL_SET(r, v);
    return r;
}
