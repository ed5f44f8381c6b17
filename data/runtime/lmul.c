/* 32-bit multiplication: the low 32 bits of the product, whatever the signs. */
unsigned long __lmul(unsigned long a, unsigned long b)
{
    unsigned long r = 0;
    do {
        if ((unsigned char)b & 1)
            r += a;
        a <<= 1;
        b >>= 1;
    } while (b != 0);
    return r;
}
