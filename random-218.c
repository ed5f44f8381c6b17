/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:1 g3:2 g4:2 g5:1 a0:8 a1:8 bits:1 */
unsigned short g0 = 46461u;
signed char g1 = (-1);
unsigned char g2 = 236;
unsigned short g3 = 32553u;
unsigned short g4;
signed char g5 = (-59);
unsigned char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(short p0)
{
    unsigned char i1, i2, i3;
    /* Keeps only the bits of g4 that are also set in the sign-extended g1. */
    g4 &= (unsigned short)(unsigned short)g1;
    p0 += (short)(short)~(short)(short)((short)(short)p0 + (short)(short)g3);
    a0[2] = (unsigned char)(unsigned char)!(unsigned char)a1[4];
    /* 17 & 7 selects a1[1]; the result is -24139 + g2 + a1[1] in short arithmetic. */
    return (short)(short)((short)(short)-(short)(24139) + (short)(short)((short)(short)g2 + (short)(short)a1[(unsigned char)(17 & 7)]));
}
unsigned char f1(unsigned char p0, short p1, unsigned char p2)
{
    unsigned char i1, i2, i3;
    p2 &= (unsigned char)(unsigned char)!(unsigned char)((unsigned char)(unsigned char)p2 | (unsigned char)(unsigned char)p1);
    /* -115 has its sign bit set, so the OR is negative and never zero; the first branch always
       runs. */
    if ((signed char)((signed char)(signed char)g3 | (signed char)(-115))) {
        /* ~79 is -80; the divisor is kept odd and nonzero. */
        a1[3] &= (signed char)(signed char)((signed char)(signed char)~(signed char)(79) / (signed char)((signed char)((signed char)(signed char)p1 & (signed char)(signed char)g3) | 1));
    } else {
        g2 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)p1 / (unsigned char)((unsigned char)-(unsigned char)(unsigned char)g4 | 1));
    }
    /* When g5 XOR a1[2] is nonzero, g2 gains 210 + g2; otherwise it gains 222 - p0, and both wrap
       at 256. */
    g2 += (unsigned char)(unsigned char)((unsigned char)((unsigned char)(unsigned char)g5 ^ (unsigned char)(unsigned char)a1[2]) ? (unsigned char)((unsigned char)210 + (unsigned char)(unsigned char)g2) : (unsigned char)((unsigned char)222 - (unsigned char)(unsigned char)p0));
    /* g4 | 1 keeps the modulus nonzero. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)p0 & (unsigned char)(unsigned char)g4) % (unsigned char)((unsigned char)g4 | 1));
}
void main(void)
{
    unsigned char i1, i2, i3;
    g2 |= (unsigned char)184;
    /* !(-107) is 0, so g5 drops by 1 exactly when g4 >> 5 is 0 or less. */
    g5 -= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g4 >> 5) <= (signed char)(signed char)!(-107));
    /* (-102) | 1 is -101, and 46 / -101 is 0, so g1 is unchanged. */
    g1 -= (signed char)(signed char)((signed char)(signed char)((signed char)(46) / (signed char)((-102) | 1)) / (signed char)((signed char)((signed char)(signed char)g5 & (signed char)(-109)) | 1));
    g5 = (signed char)(g5 + b1 * 3 - b3);
    g5 = (signed char)(signed char)((signed char)(signed char)g5 | (signed char)(signed char)((signed char)(34) / (signed char)((signed char)g1 | 1)));
    /* !(30463) is 0, so p1 is 0. */
    g1 = (signed char)f1((unsigned char)35, (short)(short)!(30463), (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 + (unsigned char)(unsigned char)g5));
    for (i1 = 0; i1 < 2; i1++) {
        /* Two passes lower g5 by 2, wrapping as a signed char. */
        g5--;
    }
    /* b3 * 3 - b3 is 2 * b3. */
    g2 = (unsigned char)(g2 + b3 * 3 - b3);
    /* A nonzero g5 picks the constant 105, which is always true; a zero g5 leaves the choice to
       g1. */
    if ((signed char)((signed char)g5 ? (105) : (signed char)g1)) {
        g1 = (signed char)(signed char)g0;
    } else {
        for (i2 = 0; i2 < 2; i2++) {
            g1 &= (signed char)(signed char)((signed char)(signed char)((signed char)g1 ? (signed char)g0 : (signed char)i2) ^ (signed char)(signed char)((signed char)(58) | (signed char)(signed char)a1[(unsigned char)((unsigned char)i2 & 7)]));
        }
    }
    b2 = (signed char)g5 != 0 && (signed char)g3 != 0;
    /* f0 receives the comparison's 0 or 1. */
    g5 = (signed char)f0((short)(short)((short)(short)g1 < (short)(short)a0[5]));
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
