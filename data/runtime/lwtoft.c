/* A unsigned word to the 24-bit floating-point format. */
#include "fpglue.h"

float __lwtoft(unsigned int x)
{
    unsigned long m = x;
    float r;
    m = __fppack(m, 158, FP_PREC24);
    FT_SET(r, m);
    return r;
}
