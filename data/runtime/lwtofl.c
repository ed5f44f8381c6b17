/* A unsigned word to the 32-bit floating-point format. */
#include "fpglue.h"

double __lwtofl(unsigned int x)
{
    unsigned long m = x;
    double r;
    m = __fppack(m, 158, FP_PREC32);
    FL_SET(r, m);
    return r;
}
