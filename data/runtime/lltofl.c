/* A unsigned long to the 32-bit floating-point format. */
#include "fpglue.h"

double __lltofl(unsigned long x)
{
    double r;
    x = __fppack(0, 158, x, 0, FP_PREC32);
    FL_SET(r, x);
    return r;
}
