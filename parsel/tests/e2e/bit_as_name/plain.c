/* A C program with no bit type at all: "bit" is only ever a name. */
unsigned char sreg, bit;

unsigned char parity(unsigned char b)
{
    unsigned char i, bit = 0;

    for (i = 0; i < 8; i++) {
        bit ^= (unsigned char)(b & 1);
        b >>= 1;
    }
    return bit;
}

unsigned long isqrt32(unsigned long x)
{
    unsigned long res = 0, bit = 0x40000000UL;

    while (bit > x)
        bit >>= 2;
    while (bit != 0) {
        if (x >= res + bit) {
            x -= res + bit;
            res = (res >> 1) + bit;
        } else
            res >>= 1;
        bit >>= 2;
    }
    return res;
}

int flags(unsigned bit, int *p)
{
    if (bit)
        return (int)bit + p[bit];
    bit = (unsigned)(bit + sreg);
    return (int)(bit);
}

void shift(void)
{
    bit = (unsigned char)(sreg >> 7);
    sreg = (unsigned char)((sreg << 1) | bit);
}
