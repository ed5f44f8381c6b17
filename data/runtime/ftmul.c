/* 24-bit floating-point multiplication. */
#include "fpglue.h"

float __ftmul(float a, float b)
{
    unsigned long x, y;
    FT_GET(x, a);
    FT_GET(y, b);
    /* With FP_PREC24, __fppack rounds the product to 16 significant bits, so FT_OF loses nothing. */
    x = __fpmul(x, y, FP_PREC24);
    return FT_OF(x);
}
