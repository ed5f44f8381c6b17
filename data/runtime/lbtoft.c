/* A unsigned byte to the 24-bit floating-point format. */
#include "fpglue.h"

float __lbtoft(unsigned char x)
{
    unsigned long m = x;
    m = __fppack(m, 158, FP_PREC24);
    return FT_OF(m);
}
