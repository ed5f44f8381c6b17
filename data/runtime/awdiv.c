/* Signed division truncates toward zero: the unsigned quotient of the magnitudes, negated
   when the signs differ. A divisor of 0 gives a quotient of 0. */
signed int __awdiv(signed int n, signed int d)
{
    unsigned char neg = 0;
    unsigned int q;
    if (n < 0) {
        n = -n;
        neg = 1;
    }
    if (d < 0) {
        d = -d;
        neg ^= 1;
    }
    q = (unsigned int)n / (unsigned int)d;
    if (neg)
        q = -q;
    return (signed int)q;
}
