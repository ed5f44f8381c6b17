/* A unsigned long to the 24-bit floating-point format. */
#include "fpglue.h"

float __lltoft(unsigned long x)
{
    float r;
    x = __fppack(0, 158, x, 0, FP_PREC24);
    FT_SET(r, x);
    return r;
}
