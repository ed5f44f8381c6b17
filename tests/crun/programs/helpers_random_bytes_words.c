/* The byte and word multiplication, division and remainder helpers over edge values and pseudo-random
   operands, folded into checksums. The host's long may be wider than 32 bits: the random
   numbers are kept in range there with a mask. */
/* dump: c8:1 c16:2 n:2 */
#define M32 0xFFFFFFFFUL
unsigned char c8;
unsigned short c16, n;
unsigned long c32;
unsigned long seed = 12345;
const unsigned long edges[6] = {0, 1, 0x7FFFFFFFUL, 0x80000000UL, 0xFFFFFFFFUL, 0x80UL};

unsigned long next(void)
{
    seed = (seed * 1103515245UL + 12345UL) & M32;
    return seed;
}

void fold(unsigned long x, unsigned long y)
{
    unsigned char a = (unsigned char)x, b = (unsigned char)y;
    signed char sa = (signed char)a, sb = (signed char)b;
    unsigned short p = (unsigned short)x, q = (unsigned short)y;
    short sp = (short)p, sq = (short)q;
    c8 = (unsigned char)(c8 * 31 + (unsigned char)(a * b));
    if (b != 0) {
        c8 ^= (unsigned char)(a / b) + (unsigned char)(a % b);
        if (!(sa == -128 && sb == -1))
            c8 += (unsigned char)(signed char)(sa / sb) ^ (unsigned char)(signed char)(sa % sb);
    }
    c16 = (unsigned short)(c16 * 31 + (unsigned short)(p * q));
    if (q != 0) {
        c16 ^= (unsigned short)(p / q) + (unsigned short)(p % q);
        if (!(sp == -32768 && sq == -1))
            c16 += (unsigned short)(short)(sp / sq) ^ (unsigned short)(short)(sp % sq);
    }
    n++;
}

void main(void)
{
    unsigned char i, j;
    for (i = 0; i < 6; i++)
        for (j = 0; j < 6; j++)
            fold(edges[i], edges[j]);
    for (i = 0; i < 200; i++) {
        unsigned long x = next(), y = next();
        fold(x, y >> (i & 31));
        fold(x >> (i & 15), y);
    }
    for (;;) ;
}
