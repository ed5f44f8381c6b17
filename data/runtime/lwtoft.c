/* A unsigned word to the 24-bit floating-point format. */
#include "fpglue.h"

float __lwtoft(unsigned int x)
{
    unsigned long m = x;
    float r;
    m = __fppack(0, 158, m, 0, FP_PREC24);
    FT_SET(r, m);
    return r;
}
