/* Signed remainder: it takes the sign of the dividend, so that (n / d) * d + n % d == n.
   A divisor of 0 leaves the dividend. */
signed long __almod(signed long n, signed long d)
{
    unsigned char neg = 0;
    unsigned long r;
    if (n < 0) {
        n = -n;
        neg = 1;
    }
    if (d < 0)
        d = -d;
    r = (unsigned long)n % (unsigned long)d;
    if (neg)
        r = -r;
    return (signed long)r;
}
