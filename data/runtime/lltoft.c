/* A unsigned long to the 24-bit floating-point format. */
#include "fpglue.h"

float __lltoft(unsigned long x)
{
    float r;
    x = __fppack(x, 158, FP_PREC24);
    FT_SET(r, x);
    return r;
}
