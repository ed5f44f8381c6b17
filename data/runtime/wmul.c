/* 16-bit multiplication: the low 16 bits of the product, whatever the signs. */
unsigned int __wmul(unsigned int a, unsigned int b)
{
    unsigned int r = 0;
    do {
        if ((unsigned char)b & 1)
            r += a;
        a <<= 1;
        b >>= 1;
    } while (b != 0);
    return r;
}
