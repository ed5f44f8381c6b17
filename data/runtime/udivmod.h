/* The body of the unsigned division and remainder helpers, by restoring shifts, written
   once for every width. The helper's source defines UDIVMOD_NAME, UDIVMOD_TYPE,
   UDIVMOD_BITS (the width) and UDIVMOD_TOP (its top bit), and UDIVMOD_REMAINDER for the
   remainder. A divisor of 0 gives a quotient of 0 and leaves the dividend as remainder. */
UDIVMOD_TYPE UDIVMOD_NAME(UDIVMOD_TYPE n, UDIVMOD_TYPE d)
{
#ifndef UDIVMOD_REMAINDER
    UDIVMOD_TYPE q = 0;
#endif
    UDIVMOD_TYPE r = 0;
    unsigned char i = UDIVMOD_BITS;
    if (d == 0)
#ifdef UDIVMOD_REMAINDER
        return n;
#else
        return 0;
#endif
    do {
        r <<= 1;
        if (n & UDIVMOD_TOP)
            r |= 1;
        n <<= 1;
#ifdef UDIVMOD_REMAINDER
        if (r >= d)
            r -= d;
#else
        q <<= 1;
        if (r >= d) {
            r -= d;
            q |= 1;
        }
#endif
    } while (--i != 0);
#ifdef UDIVMOD_REMAINDER
    return r;
#else
    return q;
#endif
}
