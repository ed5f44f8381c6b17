/* Floating-point multiplication: the product of the significands by shifts and adds. */
#include "fpcore.h"

unsigned long __fpmul(unsigned long a, unsigned long b, unsigned char flags)
{
    unsigned long hi;
    int e;
    unsigned char ea, eb, i;
    FP_NAN_RESULT(a, b, ea, eb);
    /* a and b hold the magnitudes, and become the significands in place */
    FP_SIGN_APART(a, b, flags);
    if (ea == 255 || eb == 255) {
        if (a == 0 || b == 0)
            return FP_QNAN;
        a = FP_INF;
        goto signed_a;
    }
    if (a == 0 || b == 0) {
        a = 0;
        goto signed_a;
    }
    /* the significands with their leading bit at 30: a sum of hi and a then never
       carries out of the long */
    FP_SIGNIFICANDS(a, b, ea, eb, i, 7, 0x40);
    e = ea;
    e += eb;
    /* subnormal operands are normalised first, so that the product's top bits are whole */
    while (!(FP_BYTE(a, 3) & 0x40)) {
        a <<= 1;
        e--;
    }
    while (!(FP_BYTE(b, 3) & 0x40)) {
        b <<= 1;
        e--;
    }
    /* shift and add: the product's high word in hi, its low bits folded into the sticky
       bit */
    hi = 0;
    i = 32;
    do {
        if (FP_BYTE(b, 0) & 1)
            hi += a;
        if (FP_BYTE(hi, 0) & 1)
            flags |= FP_STICKY;
        hi >>= 1;
        b >>= 1;
    } while (--i != 0);
    /* the value hi * 2^(ea + eb - 282) */
    e -= 124;
    return __fppack(hi, e, flags);
signed_a:
    FP_BYTE(a, 3) |= flags & FP_NEG;
    return a;
}
