/* A unsigned word to the 24-bit floating-point format. */
#include "fpglue.h"

float __lwtoft(unsigned int x)
{
    unsigned long m = x;
    m = __fppack(m, 158, FP_PREC24);
    return FT_OF(m);
}
