/* Floating-point addition (a subtraction adds the negated operand). */
#include "fpcore.h"

unsigned long __fpadd(unsigned long a, unsigned long b, unsigned char flags)
{
    unsigned char ea, eb, d, sb;
    FP_NAN_RESULT(a, b, ea, eb);
    /* a's sign joins the flags, b's is apart; a and b hold the magnitudes: from here on
       they are compared and changed in place, so that the frame holds no other long */
    flags |= FP_BYTE(a, 3) & FP_NEG;
    sb = FP_BYTE(b, 3) & FP_NEG;
    FP_MAGNITUDES(a, b);
    if (ea == 255) {
        if (eb == 255 && (flags & FP_NEG) != sb)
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
        d = (flags ^ sb) & FP_NEG;
        flags ^= d;
        sb ^= d;
        d = ea; ea = eb; eb = d;
    }
    if (b == 0) {
        if (a == 0 && !sb)
            flags &= ~FP_NEG; /* -0 only when both are -0 */
        goto signed_a;
    }
    /* m has its leading bit at 30, so that a sum does not overflow */
    FP_SIGNIFICANDS(a, b, ea, eb, d, 7, 0x40);
    d = ea - eb;
    if (d > 31) {
        b = 0;
        flags |= FP_STICKY;
    } else {
        while (d != 0) {
            if (FP_BYTE(b, 0) & 1)
                flags |= FP_STICKY;
            b >>= 1;
            d--;
        }
    }
    if ((flags & FP_NEG) != sb) {
        a -= b;
        if (flags & FP_STICKY)
            a--;
        if (a == 0 && !(flags & FP_STICKY))
            return 0;
    } else {
        a += b;
    }
    ea++;
    return __fppack(a, ea, flags);
signed_b:
    a = b;
    flags ^= (flags ^ sb) & FP_NEG;
signed_a:
    FP_BYTE(a, 3) |= flags & FP_NEG;
    return a;
}
