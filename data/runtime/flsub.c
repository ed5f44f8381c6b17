/* 32-bit floating-point subtraction. */
#include "fpglue.h"

double __flsub(double a, double b)
{
    double r;
    unsigned long v = __fpadd(FL_BITS(a), FL_BITS(b) ^ FP_SIGN, FP_PREC32);
    FL_SET(r, v);
    return r;
}
