/* 24-bit floating-point division. */
#include "fpglue.h"

float __ftdiv(float a, float b)
{
    unsigned long x, y;
    FT_GET(x, a);
    FT_GET(y, b);
    /* FP_PREC24 makes __fppack round the quotient to 16 significant bits, zeroing the low byte. */
    x = __fpdiv(x, y, FP_PREC24);
    return FT_OF(x);
}
