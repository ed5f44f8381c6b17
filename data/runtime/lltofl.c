/* A unsigned long to the 32-bit floating-point format. */
#include "fpglue.h"

double __lltofl(unsigned long x)
{
    double r;
    x = __fppack(x, 158, FP_PREC32);
    FL_SET(r, x);
    return r;
}
