/* Floating-point comparison: 1 when a < b, 2 when a == b, 3 when a > b, 0 when either is a
   NaN, so that every relation is one byte comparison of the result. */
#include "fpcore.h"

unsigned char __fpcmp(unsigned long a, unsigned long b)
{
    unsigned char sa, sb, r;
    /* the signs apart: the magnitudes order the values of one sign (the wrong way round
       when it is negative) */
    sa = FP_BYTE(a, 3) & 0x80;
    sb = FP_BYTE(b, 3) & 0x80;
    FP_MAGNITUDES(a, b);
    if (a > FP_INF || b > FP_INF)
        return 0;
    if (sa != sb) {
        if (a == 0 && b == 0)
            return 2; /* -0 == +0 */
        return sa ? 1 : 3;
    }
    if (a == b)
        return 2;
    r = 1;
    if (a > b)
        r = 3;
    if (sa)
        r = 4 - r;
    return r;
}
