/* The body of the division and remainder helpers, by restoring shifts, written once for
   every width and both signs. The helper's source defines DIVMOD_NAME, DIVMOD_TYPE (the
   operands' type), DIVMOD_UTYPE and DIVMOD_STYPE (its unsigned and signed forms),
   DIVMOD_BITS (the width), DIVMOD_SIGNED for signed operands and DIVMOD_REMAINDER for
   the remainder.
   The frame is what small RAM can afford: the two operands, the partial remainder, a
   counter and (signed) a sign. The quotient's bits enter the dividend from below as the
   dividend's own bits leave at the top, so the dividend ends as the quotient; the signed
   helpers run the loop on the magnitudes themselves rather than calling the unsigned
   ones, whose frames would stack above theirs. Negation is written as a complement and
   an increment, done in place.
   A long's sign bit and lowest bit are reached as bytes (the target stores the low byte
   first): a byte test or a byte's bit set is a few instructions, where a test or an or
   of the whole long works on every byte. (For the narrower widths the whole value is no
   dearer, and an operand whose address is not taken can live in a register.)
   Division truncates toward zero (the quotient is negated when the signs differ); the
   remainder takes the sign of the dividend, so that (n / d) * d + n % d == n. A divisor
   of 0 gives a quotient of 0 and leaves the dividend as remainder. */
#if DIVMOD_BITS == 32
#define DIVMOD_BYTE(x, i) (((unsigned char *)&(x))[i])
#define DIVMOD_TOP(x) (DIVMOD_BYTE(x, 3) & 0x80)
#define DIVMOD_SET_LOW(x) (DIVMOD_BYTE(x, 0) |= 1)
#else
#define DIVMOD_TOP(x) ((DIVMOD_STYPE)(x) < 0)
#define DIVMOD_SET_LOW(x) ((x) |= 1)
#endif

DIVMOD_TYPE DIVMOD_NAME(DIVMOD_TYPE n, DIVMOD_TYPE d)
{
    DIVMOD_UTYPE r = 0;
    unsigned char i = DIVMOD_BITS;
#ifdef DIVMOD_SIGNED
    unsigned char neg = 0;
#endif
#ifndef DIVMOD_REMAINDER
    /* (the loop alone would give a remainder of the dividend, and a quotient of ones) */
    if (d == 0)
        return 0;
#endif
#ifdef DIVMOD_SIGNED
    if (DIVMOD_TOP(n)) {
        n = ~n;
        n++;
        neg = 1;
    }
    if (DIVMOD_TOP(d)) {
        d = ~d;
        d++;
#ifndef DIVMOD_REMAINDER
        neg ^= 1;
#endif
    }
#endif
    do {
        /* r < d before the shift, and r holds at most BITS - 1 significant bits then:
           the shift loses nothing */
        r <<= 1;
        if (DIVMOD_TOP(n))
            DIVMOD_SET_LOW(r);
        n <<= 1;
        if (r >= (DIVMOD_UTYPE)d) {
            r -= d;
            DIVMOD_SET_LOW(n);
        }
    } while (--i != 0);
#ifdef DIVMOD_REMAINDER
#ifdef DIVMOD_SIGNED
    if (neg) {
        r = ~r;
        r++;
    }
#endif
    return r;
#else
#ifdef DIVMOD_SIGNED
    if (neg) {
        n = ~n;
        n++;
    }
#endif
    return n;
#endif
}
