/* Unsigned 32-bit remainder. A divisor of 0 leaves the dividend. */
unsigned long __llmod(unsigned long n, unsigned long d)
{
    unsigned long r = 0;
    unsigned char i = 32;
    if (d == 0)
        return n;
    do {
        r <<= 1;
        if (n & 0x80000000UL)
            r |= 1;
        n <<= 1;
        if (r >= d)
            r -= d;
    } while (--i != 0);
    return r;
}
