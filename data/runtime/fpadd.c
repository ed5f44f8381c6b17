/* Floating-point addition (a subtraction adds the negated operand). */
#include "fpcore.h"

unsigned long __fpadd(unsigned long a, unsigned long b, unsigned char prec)
{
    unsigned long ma, mb, t;
    int ea, eb, d;
    unsigned char sticky = 0, neg;
    ea = (int)((a >> 23) & 0xFF);
    eb = (int)((b >> 23) & 0xFF);
    if (ea == 255 || eb == 255) {
        if (ea == 255 && (a & 0x7FFFFFUL))
            return a | 0x400000UL;
        if (eb == 255 && (b & 0x7FFFFFUL))
            return b | 0x400000UL;
        if (ea == 255 && eb == 255 && ((a ^ b) & FP_SIGN))
            return FP_QNAN;
        return ea == 255 ? a : b;
    }
    /* the larger magnitude first */
    if ((a & ~FP_SIGN) < (b & ~FP_SIGN)) {
        t = a; a = b; b = t;
        d = ea; ea = eb; eb = d;
    }
    if ((b & ~FP_SIGN) == 0) {
        if ((a & ~FP_SIGN) == 0)
            return a & b; /* -0 only when both are -0 */
        return a;
    }
    neg = (a & FP_SIGN) != 0;
    /* m has its leading bit at 30, so that a sum does not overflow */
    ma = (a << 7) & 0x3FFFFF80UL;
    mb = (b << 7) & 0x3FFFFF80UL;
    if (ea) ma |= 0x40000000UL; else ea = 1;
    if (eb) mb |= 0x40000000UL; else eb = 1;
    d = ea - eb;
    if (d > 31) {
        mb = 0;
        sticky = 1;
    } else {
        while (d > 0) {
            if (mb & 1)
                sticky = 1;
            mb >>= 1;
            d--;
        }
    }
    if ((a ^ b) & FP_SIGN) {
        ma -= mb;
        if (sticky)
            ma--;
        if (ma == 0 && !sticky)
            return 0;
    } else {
        ma += mb;
    }
    return __fppack(neg, ea + 1, ma, sticky, prec);
}
