/* A signed long to the 24-bit floating-point format. */
#include "fpglue.h"

float __altoft(long x)
{
    unsigned char neg = FP_BYTE(x, 3) & 0x80;
    if (neg)
        x = -x;
    x = __fppack(x, 158, neg | FP_PREC24);
    return FT_OF(x);
}
