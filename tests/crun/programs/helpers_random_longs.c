/* The long multiplication, division and remainder helpers over edge values and pseudo-random
   operands, folded into checksums. The host's long may be wider than 32 bits: the 32-bit
   values are kept in range there with masks and a 32-bit signed type of its own. */
/* dump: c32:4 n:2 */
#if __SIZEOF_LONG__ == 8
typedef int s32;
#else
typedef long s32;
#endif
#define M32 0xFFFFFFFFUL
unsigned short n;
unsigned long c32;
unsigned long seed = 12345;
const unsigned long edges[6] = {0, 1, 0x7FFFFFFFUL, 0x80000000UL, 0xFFFFFFFFUL, 0x80UL};

unsigned long next(void)
{
    seed = (seed * 1103515245UL + 12345UL) & M32;
    return seed;
}

void fold_unsigned(unsigned long x, unsigned long y)
{
    c32 = (c32 * 31 + ((x * y) & M32)) & M32;
    if (y != 0)
        c32 ^= ((x / y) + (x % y)) & M32;
}

void fold_signed(s32 x, s32 y)
{
    if (y != 0 && !(x == (s32)0x80000000UL && y == -1)) {
        c32 += (unsigned long)(s32)(x / y);
        c32 = (c32 ^ (unsigned long)(s32)(x % y)) & M32;
    }
}

void fold(unsigned long x, unsigned long y)
{
    fold_unsigned(x, y);
    fold_signed((s32)x, (s32)y);
    n++;
}

void main(void)
{
    unsigned char i, j;
    for (i = 0; i < 6; i++)
        for (j = 0; j < 6; j++)
            fold(edges[i], edges[j]);
    for (i = 0; i < 50; i++) {
        unsigned long x = next(), y = next();
        fold(x, y >> (i & 31));
        fold(x >> (i & 15), y);
    }
    for (;;) ;
}
