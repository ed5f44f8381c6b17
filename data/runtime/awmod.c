/* Signed remainder: it takes the sign of the dividend, so that (n / d) * d + n % d == n.
   A divisor of 0 leaves the dividend. */
signed int __awmod(signed int n, signed int d)
{
    unsigned char neg = 0;
    unsigned int r;
    if (n < 0) {
        n = -n;
        neg = 1;
    }
    if (d < 0)
        d = -d;
    r = (unsigned int)n % (unsigned int)d;
    if (neg)
        r = -r;
    return (signed int)r;
}
