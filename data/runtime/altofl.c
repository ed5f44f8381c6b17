/* A signed long to the 32-bit floating-point format. */
#include "fpglue.h"

double __altofl(long x)
{
    unsigned char neg = FP_BYTE(x, 3) & 0x80;
    double r;
    if (neg)
        x = -x;
    x = __fppack(x, 158, neg);
    FL_SET(r, x);
    return r;
}
