/* 24-bit floating-point comparison: 1 when a < b, 2 when a == b, 3 when a > b,
   0 when either is a NaN. */
#include "fpglue.h"

unsigned char __ftge(float a, float b)
{
    return __fpcmp(FT_BITS(a), FT_BITS(b));
}
