/* Unsigned 16-bit division by restoring shifts. A divisor of 0 gives a quotient of 0. */
unsigned int __lwdiv(unsigned int n, unsigned int d)
{
    unsigned int q = 0, r = 0;
    unsigned char i = 16;
    if (d == 0)
        return 0;
    do {
        r <<= 1;
        if (n & 0x8000)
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
