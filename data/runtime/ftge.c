/* 24-bit floating-point comparison: 1 when a < b, 2 when a == b, 3 when a > b,
   0 when either is a NaN. */
#include "fpglue.h"

unsigned char __ftge(float a, float b)
{
    unsigned long x, y;
    FT_GET(x, a);
    FT_GET(y, b);
    return __fpcmp(x, y);
}
