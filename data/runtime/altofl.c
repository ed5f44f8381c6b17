/* A signed long to the 32-bit floating-point format. */
#include "fpglue.h"

double __altofl(long x)
{
    unsigned char neg = FP_BYTE(x, 3) & 0x80;
    double r;
    if (neg)
        x = -x;
    x = __fppack(neg, 158, x, 0, FP_PREC32);
    FL_SET(r, x);
    return r;
}
