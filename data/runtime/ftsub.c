/* 24-bit floating-point subtraction. */
#include "fpglue.h"

float __ftsub(float a, float b)
{
    unsigned long x, y;
    /* Flipping the sign bit in b's top byte turns subtraction into addition. */
    FT_BYTE(b, 2) ^= 0x80;
    FT_GET(x, a);
    FT_GET(y, b);
    x = __fpadd(x, y, FP_PREC24);
    return FT_OF(x);
}
