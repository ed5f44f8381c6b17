/* Floating-point addition (a subtraction adds the negated operand). */
#include "fpcore.h"

unsigned long __fpadd(unsigned long a, unsigned long b, unsigned char prec)
{
    unsigned char ea, eb, d, sticky = 0, sa, sb;
    /* the signs apart, a and b hold the magnitudes: from here on they are compared and
       changed in place, so that the frame holds no other long */
    FP_SPLIT(a, b, sa, sb, ea, eb);
    if (ea == 255 && a != FP_INF) {
        FP_BYTE(a, 2) |= 0x40;
        goto signed_a;
    }
    if (eb == 255 && b != FP_INF) {
        FP_BYTE(b, 2) |= 0x40;
        goto signed_b;
    }
    if (ea == 255) {
        if (eb == 255 && sa != sb)
            return FP_QNAN;
        goto signed_a;
    }
    if (eb == 255)
        goto signed_b;
    /* the larger magnitude first */
    if (a < b) {
        a ^= b;
        b ^= a;
        a ^= b;
        d = sa; sa = sb; sb = d;
        d = ea; ea = eb; eb = d;
    }
    if (b == 0) {
        if (a == 0)
            sa &= sb; /* -0 only when both are -0 */
        goto signed_a;
    }
    /* m has its leading bit at 30, so that a sum does not overflow */
    FP_SIGNIFICANDS(a, b, ea, eb, 7, 0x40);
    d = ea - eb;
    if (d > 31) {
        b = 0;
        sticky = 1;
    } else {
        while (d != 0) {
            if (FP_BYTE(b, 0) & 1)
                sticky = 1;
            b >>= 1;
            d--;
        }
    }
    if (sa != sb) {
        a -= b;
        if (sticky)
            a--;
        if (a == 0 && !sticky)
            return 0;
    } else {
        a += b;
    }
    return __fppack(sa, ea + 1, a, sticky, prec);
signed_b:
    a = b;
    sa = sb;
signed_a:
    FP_BYTE(a, 3) |= sa;
    return a;
}
