/* Floating-point division by restoring shifts. A zero divisor gives an infinity of the
   quotient's sign (0/0 a NaN). */
#include "fpcore.h"

unsigned long __fpdiv(unsigned long a, unsigned long b, unsigned char flags)
{
    unsigned long q = 0;
    int e;
    unsigned char ea, eb, i;
    FP_NAN_RESULT(a, b, ea, eb);
    /* a and b hold the magnitudes, and become the significands in place */
    FP_SIGN_APART(a, b, flags);
    if (ea == 255) {
        if (eb == 255)
            return FP_QNAN;
        goto signed_a;
    }
    if (b == 0) {
        if (a == 0)
            return FP_QNAN;
        a = FP_INF;
        goto signed_a;
    }
    if (eb == 255 || a == 0) {
        a = 0;
        goto signed_a;
    }
    FP_SIGNIFICANDS(a, b, ea, eb, i, 7, 0x40);
    e = ea;
    e -= eb;
    /* subnormal operands are normalised first, so that the quotient has its bits */
    while (!(FP_BYTE(a, 3) & 0x40)) {
        a <<= 1;
        e--;
    }
    while (!(FP_BYTE(b, 3) & 0x40)) {
        b <<= 1;
        e++;
    }
    i = 32;
    do {
        q <<= 1;
        if (a >= b) {
            a -= b;
            FP_BYTE(q, 0) |= 1;
        }
        a <<= 1;
    } while (--i != 0);
    /* q = (a / b) * 2^31, and a remainder makes the sticky bit */
    if (a != 0)
        flags |= FP_STICKY;
    e += 127;
    return __fppack(q, e, flags);
signed_a:
    FP_BYTE(a, 3) |= flags & FP_NEG;
    return a;
}
