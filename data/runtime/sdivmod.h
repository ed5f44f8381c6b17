/* The body of the signed division and remainder helpers, written once for every width:
   the unsigned helper works on the magnitudes. Division truncates toward zero (the
   quotient is negated when the signs differ); the remainder takes the sign of the
   dividend, so that (n / d) * d + n % d == n. The helper's source defines SDIVMOD_NAME,
   SDIVMOD_TYPE and SDIVMOD_UTYPE, and SDIVMOD_REMAINDER for the remainder. */
signed SDIVMOD_TYPE SDIVMOD_NAME(signed SDIVMOD_TYPE n, signed SDIVMOD_TYPE d)
{
    unsigned char neg = 0;
    SDIVMOD_UTYPE v;
    if (n < 0) {
        n = -n;
        neg = 1;
    }
    if (d < 0) {
        d = -d;
#ifndef SDIVMOD_REMAINDER
        neg ^= 1;
#endif
    }
#ifdef SDIVMOD_REMAINDER
    v = (SDIVMOD_UTYPE)n % (SDIVMOD_UTYPE)d;
#else
    v = (SDIVMOD_UTYPE)n / (SDIVMOD_UTYPE)d;
#endif
    if (neg)
        v = -v;
    return (signed SDIVMOD_TYPE)v;
}
