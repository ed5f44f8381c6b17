/* Floating-point multiplication: the product of the significands by shifts and adds. */
#include "fpcore.h"

unsigned long __fpmul(unsigned long a, unsigned long b, unsigned char prec)
{
    unsigned long ma, mb, hi, t;
    int ea, eb;
    unsigned char i, carry, sticky = 0, neg = ((a ^ b) & FP_SIGN) != 0;
    ea = (int)((a >> 23) & 0xFF);
    eb = (int)((b >> 23) & 0xFF);
    if (ea == 255 && (a & 0x7FFFFFUL))
        return a | 0x400000UL;
    if (eb == 255 && (b & 0x7FFFFFUL))
        return b | 0x400000UL;
    if (ea == 255 || eb == 255) {
        if ((a & ~FP_SIGN) == 0 || (b & ~FP_SIGN) == 0)
            return FP_QNAN;
        return neg ? (FP_SIGN | FP_INF) : FP_INF;
    }
    if ((a & ~FP_SIGN) == 0 || (b & ~FP_SIGN) == 0)
        return neg ? FP_SIGN : 0;
    ma = (a << 8) & 0x7FFFFF00UL;
    mb = (b << 8) & 0x7FFFFF00UL;
    if (ea) ma |= FP_SIGN; else ea = 1;
    if (eb) mb |= FP_SIGN; else eb = 1;
    /* subnormal operands are normalised first, so that the product's top bits are whole */
    while (!(ma & FP_SIGN)) {
        ma <<= 1;
        ea--;
    }
    while (!(mb & FP_SIGN)) {
        mb <<= 1;
        eb--;
    }
    /* shift and add: the product's high word in hi, its low bits folded into sticky */
    hi = 0;
    i = 32;
    do {
        carry = 0;
        if ((unsigned char)mb & 1) {
            t = hi + ma;
            if (t < hi)
                carry = 1;
            hi = t;
        }
        if ((unsigned char)hi & 1)
            sticky = 1;
        hi >>= 1;
        if (carry)
            hi |= FP_SIGN;
        mb >>= 1;
    } while (--i != 0);
    /* the value hi * 2^(ea + eb - 284) */
    return __fppack(neg, ea + eb - 126, hi, sticky, prec);
}
