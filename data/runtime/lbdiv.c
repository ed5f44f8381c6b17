/* Unsigned byte division by restoring shifts. A divisor of 0 gives a quotient of 0. */
unsigned char __lbdiv(unsigned char n, unsigned char d)
{
    unsigned char q = 0, r = 0, i = 8;
    if (d == 0)
        return 0;
    do {
        r <<= 1;
        if (n & 0x80)
            r |= 1;
        n <<= 1;
        q <<= 1;
        if (r >= d) {
            r -= d;
            q |= 1;
        }
    } while (--i != 0);
    return q;
}
