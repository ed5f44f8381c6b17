/* 32-bit floating-point comparison: 1 when a < b, 2 when a == b, 3 when a > b,
   0 when either is a NaN. */
#include "fpglue.h"

unsigned char __flge(double a, double b)
{
    return __fpcmp(FL_BITS(a), FL_BITS(b));
}
