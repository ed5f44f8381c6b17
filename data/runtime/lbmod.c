/* Unsigned byte remainder. A divisor of 0 leaves the dividend. */
unsigned char __lbmod(unsigned char n, unsigned char d)
{
    unsigned char r = 0, i = 8;
    if (d == 0)
        return n;
    do {
        r <<= 1;
        if (n & 0x80)
            r |= 1;
        n <<= 1;
        if (r >= d)
            r -= d;
    } while (--i != 0);
    return r;
}
