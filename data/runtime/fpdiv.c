/* Floating-point division by restoring shifts. A zero divisor gives an infinity of the
   quotient's sign (0/0 a NaN). */
#include "fpcore.h"

unsigned long __fpdiv(unsigned long a, unsigned long b, unsigned char prec)
{
    unsigned long ma, mb, q = 0;
    int ea, eb;
    unsigned char i, neg = ((a ^ b) & FP_SIGN) != 0;
    ea = (int)((a >> 23) & 0xFF);
    eb = (int)((b >> 23) & 0xFF);
    if (ea == 255 && (a & 0x7FFFFFUL))
        return a | 0x400000UL;
    if (eb == 255 && (b & 0x7FFFFFUL))
        return b | 0x400000UL;
    if (ea == 255) {
        if (eb == 255)
            return FP_QNAN;
        return neg ? (FP_SIGN | FP_INF) : FP_INF;
    }
    if ((b & ~FP_SIGN) == 0) {
        if ((a & ~FP_SIGN) == 0)
            return FP_QNAN;
        return neg ? (FP_SIGN | FP_INF) : FP_INF;
    }
    if (eb == 255 || (a & ~FP_SIGN) == 0)
        return neg ? FP_SIGN : 0;
    ma = (a << 7) & 0x3FFFFF80UL;
    mb = (b << 7) & 0x3FFFFF80UL;
    if (ea) ma |= 0x40000000UL; else ea = 1;
    if (eb) mb |= 0x40000000UL; else eb = 1;
    /* subnormal operands are normalised first, so that the quotient has its bits */
    while (!(ma & 0x40000000UL)) {
        ma <<= 1;
        ea--;
    }
    while (!(mb & 0x40000000UL)) {
        mb <<= 1;
        eb--;
    }
    i = 32;
    do {
        q <<= 1;
        if (ma >= mb) {
            ma -= mb;
            q |= 1;
        }
        ma <<= 1;
    } while (--i != 0);
    /* q = (ma / mb) * 2^31 */
    return __fppack(neg, ea - eb + 127, q, ma != 0, prec);
}
