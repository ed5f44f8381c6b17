/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:2 g3:2 g4:2 g5:1 a0:8 a1:8 bits:1 */
short g0;
unsigned short g1 = 37463u;
short g2 = (16608);
unsigned short g3;
unsigned short g4 = 37466u;
unsigned char g5;
unsigned char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(signed char p0, unsigned short p1)
{
    unsigned char i1, i2, i3;
    a0[5]++;
    /* If a1[g3 & 7] % (p0 | 1) is nonzero, the result is g1 << 6 cut to 16 bits. Otherwise it is
       g2. */
    return (short)(short)((short)((short)(short)a1[(unsigned char)((unsigned char)g3 & 7)] % (short)((short)p0 | 1)) ? (short)((unsigned short)(short)g1 << 6) : (short)((short)(short)g2 >> 0));
}
unsigned short f1(unsigned char p0, signed char p1, signed char p2)
{
    unsigned char i1, i2, i3;
    /* a0[0] becomes 0 or 1 from the inequality. */
    a0[0] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 != (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 - (unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)p2 & 7)]));
    /* ~(-9198) is 9197, so these bits are set in g0. */
    g0 |= (short)(short)~(short)(-9198);
    /* !g3 (0 or 1) is XORed with p0 + 44521, cut to 16 bits. */
    return (unsigned short)(unsigned short)((unsigned short)(unsigned short)!(unsigned short)g3 ^ (unsigned short)(unsigned short)((unsigned short)(unsigned short)p0 + (unsigned short)44521u));
}
void main(void)
{
    unsigned char i1, i2, i3;
    g1++;
    g0 = (short)(short)((short)(short)((short)(-6888) - (short)(short)g2) ^ (short)(short)((short)(short)g2 * (short)(short)g3));
    /* Only bits 0 and 1 of a1[7] survive the shift into signed char, moved to bits 6 and 7. */
    g3 = (unsigned short)f0((signed char)(signed char)((unsigned char)(signed char)a1[7] << 6), (unsigned short)(unsigned short)((unsigned short)32666u ^ (unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)a0[(unsigned char)((unsigned char)g1 & 7)] & 7)]));
    b2 = b3;
    a1[4] = (signed char)(signed char)g1;
    /* Only the bits of a1[5] that are set in 40177 are tested. */
    if ((unsigned short)((unsigned short)(unsigned short)a1[5] & (unsigned short)40177u)) {
        /* The loop body runs exactly once. */
        for (i2 = 0; i2 < 1; i2++) {
            /* g3 ^ g3 is 0, so g0 &= -953. */
            g0 &= (short)(short)((short)(short)-(short)(953) | (short)(short)((short)(short)g3 ^ (short)(short)g3));
        }
    } else {
        g0 = (short)(short)((short)(short)g5 + (short)(short)((short)(short)g4 & (short)(-11568)));
    }
    /* 153 & 7 selects a1[1]. */
    g3 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g1 | (unsigned short)(unsigned short)a1[(unsigned char)(153 & 7)]) | (unsigned short)52773u);
    b3 = 0;
    /* Negating 16917 gives 65536 - 16917 = 48619. */
    g1 ^= (unsigned short)(unsigned short)-(unsigned short)16917u;
    /* b3 was cleared just before, so this only subtracts b0. */
    g0 = (short)(g0 + b3 * 3 - b0);
    /* The 16-bit sum of g0 and g5 is negated in unsigned short. */
    g4 = (unsigned short)(unsigned short)-(unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 + (unsigned short)(unsigned short)g5);
    b3 = 0;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
