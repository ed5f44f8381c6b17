/* 32-bit floating-point multiplication. */
#include "fpglue.h"

double __flmul(double a, double b)
{
    /* The product is rounded to 24 significant bits, as FP_PREC32 selects. */
    FL_SET(a, __fpmul(FL_BITS(a), FL_BITS(b), FP_PREC32));
    return a;
}
