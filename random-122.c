/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:1 g3:2 g4:1 g5:2 a0:8 a1:8 bits:1 */
signed char g0 = (-5);
unsigned short g1;
unsigned char g2 = 72;
unsigned short g3;
signed char g4 = (113);
short g5 = (-17107);
unsigned char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned char f0(short p0, unsigned short p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    /* a0[7] is zero-extended and g4 is sign-extended before the XOR. */
    g5 |= (short)(short)((short)(short)a0[7] ^ (short)(short)g4);
    a0[5] &= (unsigned char)(unsigned char)g1;
    /* The loop body runs exactly once. */
    for (i1 = 0; i1 < 1; i1++) {
        g1 ^= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g4 & (unsigned short)(unsigned short)a0[6]) ^ (unsigned short)49823u);
    }
    /* p0 is cut to its low byte, multiplied by the complement of a1[g1 & 7], and the product is
       cut to 8 bits. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)~(unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g1 & 7)] * (unsigned char)(unsigned char)p0);
}
signed char f1(unsigned char p0)
{
    unsigned char i1, i2, i3;
    a1[6] ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 & (unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 & (unsigned char)(unsigned char)g2));
    /* f1 decrements g0 and returns the constant 16, whatever p0 is. */
    g0--;
    return (signed char)(16);
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* At startup g4 is 113 and g3 is 0, so 113 % (0 | 1) = 0. The first run therefore takes the
       else branch and calls f0. */
    if ((unsigned short)((unsigned short)(unsigned short)g4 % (unsigned short)((unsigned short)g3 | 1))) {
        g2++;
    } else {
        /* g5 = -17107 differs from -19459, so p0 is 1. g2 = 72 masked with & 7 selects a0[0]. */
        a0[5] = (unsigned char)f0((short)(short)((short)(short)g5 != (short)(-19459)), (unsigned short)(unsigned short)g0, (unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)g2 & 7)]);
    }
    /* a0 elements are at most 255, so 17749 > a0[...] is always 1. The divisor is then 1 | 1 = 1,
       the remainder is 0, and g3 is unchanged. 84 & 7 selects a1[4]. */
    g3 += (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)61688u - (unsigned short)(unsigned short)a1[(unsigned char)(84 & 7)]) % (unsigned short)((unsigned short)((unsigned short)17749u > (unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)g2 & 7)]) | 1));
    b0 = (signed char)g0 == (signed char)g2;
    a0[4] = (unsigned char)f0((short)(short)((short)(short)g1 + (short)(short)g5), (unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 / (unsigned short)((unsigned short)g3 | 1)), (unsigned short)(unsigned short)((unsigned short)(unsigned short)g5 + (unsigned short)(unsigned short)g2));
    /* A value compared with itself is always equal, so b0 becomes 1. */
    b0 = (short)g5 >= (short)g5;
    for (i1 = 0; i1 < 3; i1++) {
        /* The condition is nonzero exactly when the low 7 bits of g5 are not all zero, because bit
           7 is shifted out when the result is cut to signed char. */
        if ((signed char)((unsigned char)(signed char)g5 << 1)) {
            /* On the first pass i1 is 0, so this clears g0. */
            g0 &= (signed char)(signed char)i1;
        } else {
            /* The divisor g2 | 1 is odd and never zero. */
            g1 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)i1 | (unsigned short)(unsigned short)g0) | (unsigned short)(unsigned short)((unsigned short)(unsigned short)g1 / (unsigned short)((unsigned short)g2 | 1)));
        }
    }
    b2 = (unsigned short)g1 != 0 && (unsigned short)g5 != 0;
    g5--;
    a1[1] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 * (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 + (unsigned char)159));
    /* The low byte of 17519 is 111. The 0 or 1 from the != comparison is subtracted from g3. */
    g3 -= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)a1[(unsigned char)((unsigned char)g1 & 7)] ? 15215u : (unsigned short)g2) != (unsigned short)(unsigned short)((unsigned short)(unsigned short)g4 * (unsigned char)17519u));
    /* g2 gains 3 when b0 is clear, or is XORed with 5 when b0 is set. */
    if (!b0) g2 = (unsigned char)(g2 + 3); else g2 = (unsigned char)(g2 ^ 5);
    if ((unsigned short)((unsigned short)(unsigned short)a0[4] & (unsigned short)44831u)) {
        g4 -= (signed char)(117);
    } else {
        /* The product g5 * 27 is cut to signed char before it is tested. */
        if ((signed char)((signed char)(signed char)g5 * (signed char)(27))) {
            /* (-127 - 1) | 1 is -127, so g4 % -127 is shifted right by 4. */
            g0 &= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g4 % (signed char)((-127 - 1) | 1)) >> 4);
        } else {
            /* The comparison holds only when g0's byte is 195, that is when g0 is -61. */
            a0[1] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 == (unsigned char)195) - (unsigned char)(unsigned char)~(unsigned char)(unsigned char)g0);
        }
    }
    b0 = (short)g5 != 0 && (short)g0 != 0;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
