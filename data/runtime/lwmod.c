/* Unsigned 16-bit remainder. A divisor of 0 leaves the dividend. */
unsigned int __lwmod(unsigned int n, unsigned int d)
{
    unsigned int r = 0;
    unsigned char i = 16;
    if (d == 0)
        return n;
    do {
        r <<= 1;
        if (n & 0x8000)
            r |= 1;
        n <<= 1;
        if (r >= d)
            r -= d;
    } while (--i != 0);
    return r;
}
