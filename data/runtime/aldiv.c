/* Signed division truncates toward zero: the unsigned quotient of the magnitudes, negated
   when the signs differ. A divisor of 0 gives a quotient of 0. */
signed long __aldiv(signed long n, signed long d)
{
    unsigned char neg = 0;
    unsigned long q;
    if (n < 0) {
        n = -n;
        neg = 1;
    }
    if (d < 0) {
        d = -d;
        neg ^= 1;
    }
    q = (unsigned long)n / (unsigned long)d;
    if (neg)
        q = -q;
    return (signed long)q;
}
