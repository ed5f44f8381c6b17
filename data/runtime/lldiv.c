/* Unsigned 32-bit division by restoring shifts. A divisor of 0 gives a quotient of 0. */
unsigned long __lldiv(unsigned long n, unsigned long d)
{
    unsigned long q = 0, r = 0;
    unsigned char i = 32;
    if (d == 0)
        return 0;
    do {
        r <<= 1;
        if (n & 0x80000000UL)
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
