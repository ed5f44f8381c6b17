/* A unsigned byte to the 32-bit floating-point format. */
#include "fpglue.h"

double __lbtofl(unsigned char x)
{
    unsigned long m = x;
    double r;
    m = __fppack(0, 158, m, 0, FP_PREC32);
    FL_SET(r, m);
    return r;
}
