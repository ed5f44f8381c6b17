/* A unsigned byte to the 24-bit floating-point format. */
#include "fpglue.h"

float __lbtoft(unsigned char x)
{
    float r;
    unsigned long v = __fppack(0, 158, (unsigned long)x, 0, FP_PREC24);
    FT_SET(r, v);
    return r;
}
