/* A unsigned long to the 32-bit floating-point format. */
#include "fpglue.h"

double __lltofl(unsigned long x)
{
    double r;
    unsigned long v = __fppack(0, 158, (unsigned long)x, 0, FP_PREC32);
    FL_SET(r, v);
    return r;
}
