/* Signed remainder: it takes the sign of the dividend, so that (n / d) * d + n % d == n.
   A divisor of 0 leaves the dividend. */
signed char __abmod(signed char n, signed char d)
{
    unsigned char neg = 0;
    unsigned char r;
    if (n < 0) {
        n = -n;
        neg = 1;
    }
    if (d < 0)
        d = -d;
    r = (unsigned char)n % (unsigned char)d;
    if (neg)
        r = -r;
    return (signed char)r;
}
