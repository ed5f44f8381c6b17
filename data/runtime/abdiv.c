/* Signed division truncates toward zero: the unsigned quotient of the magnitudes, negated
   when the signs differ. A divisor of 0 gives a quotient of 0. */
signed char __abdiv(signed char n, signed char d)
{
    unsigned char neg = 0;
    unsigned char q;
    if (n < 0) {
        n = -n;
        neg = 1;
    }
    if (d < 0) {
        d = -d;
        neg ^= 1;
    }
    q = (unsigned char)n / (unsigned char)d;
    if (neg)
        q = -q;
    return (signed char)q;
}
