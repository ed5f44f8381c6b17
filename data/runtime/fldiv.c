/* 32-bit floating-point division. */
#include "fpglue.h"

double __fldiv(double a, double b)
{
    /* The quotient is rounded to 24 significant bits, as FP_PREC32 selects. */
    FL_SET(a, __fpdiv(FL_BITS(a), FL_BITS(b), FP_PREC32));
    return a;
}
