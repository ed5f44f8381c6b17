/* A unsigned long to the 24-bit floating-point format. */
#include "fpglue.h"

float __lltoft(unsigned long x)
{
    x = __fppack(x, 158, FP_PREC24);
    return FT_OF(x);
}
