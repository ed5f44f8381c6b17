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
   Division truncates toward zero (the quotient is negated when the signs differ); the
   remainder takes the sign of the dividend, so that (n / d) * d + n % d == n. A divisor
   of 0 gives a quotient of 0 and leaves the dividend as remainder. */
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
    if (n < 0) {
        n = ~n;
        n++;
        neg = 1;
    }
    if (d < 0) {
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
        if ((DIVMOD_STYPE)n < 0)
            r |= 1;
        n <<= 1;
        if (r >= (DIVMOD_UTYPE)d) {
            r -= d;
            n |= 1;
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
