/* A signed byte to the 24-bit floating-point format. */
#include "fpglue.h"

float __abtoft(signed char x)
{
    float r;
    unsigned long v = __fppack(x < 0, 158, x < 0 ? -(unsigned long)x : (unsigned long)x, 0, FP_PREC24);
    FT_SET(r, v);
    return r;
}
