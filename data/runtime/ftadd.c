/* 24-bit floating-point addition. */
#include "fpglue.h"

float __ftadd(float a, float b)
{
    unsigned long x, y;
    /* FT_GET puts a's three bytes above a zero low byte of x. */
    FT_GET(x, a);
    FT_GET(y, b);
    x = __fpadd(x, y, FP_PREC24);
    return FT_OF(x);
}
