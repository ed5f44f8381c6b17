/* Floating-point comparison: 1 when a < b, 2 when a == b, 3 when a > b, 0 when either is a
   NaN, so that every relation is one byte comparison of the result. */
#include "fpcore.h"

unsigned char __fpcmp(unsigned long a, unsigned long b)
{
    if ((a & ~FP_SIGN) > FP_INF || (b & ~FP_SIGN) > FP_INF)
        return 0;
    if (((a | b) & ~FP_SIGN) == 0)
        return 2;
    if (a & FP_SIGN)
        a = ~a;
    else
        a |= FP_SIGN;
    if (b & FP_SIGN)
        b = ~b;
    else
        b |= FP_SIGN;
    if (a == b)
        return 2;
    return a > b ? 3 : 1;
}
