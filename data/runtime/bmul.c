/* Byte multiplication: shift and add, one round per bit of the multiplier still set. */
unsigned char __bmul(unsigned char a, unsigned char b)
{
    unsigned char r = 0;
    do {
        if (b & 1)
            r += a;
        a <<= 1;
        b >>= 1;
    } while (b != 0);
    return r;
}
