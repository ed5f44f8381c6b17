/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:1 g3:1 g4:2 g5:2 a0:8 a1:8 bits:1 */
unsigned char g0 = 15;
unsigned char g1 = 182;
signed char g2 = (29);
unsigned char g3 = 167;
short g4;
unsigned short g5;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned char f0(short p0)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 4; i1++) {
        /* g0 & 7 keeps the a1 index in 0..7. Because the pass counter i1 appears in the term, each
           of the four passes XORs a different value into a1[7]. */
        a1[7] ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)a1[4] - (unsigned char)(unsigned char)i1) + (unsigned char)(unsigned char)((unsigned char)186 ^ (unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g0 & 7)]));
    }
    return (unsigned char)45;
}
unsigned short f1(signed char p0, short p1)
{
    unsigned char i1, i2, i3;
    p1 -= (short)(short)((short)(short)g2 * (short)(-22549));
    /* The == yields 0 or 1, so a1[7] grows by at most one. */
    a1[7] += (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 * (unsigned char)(unsigned char)a0[1]) == (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 | (unsigned char)195));
    /* Widens g3 and ORs it with g5 to give the 16-bit result. */
    return (unsigned short)(unsigned short)((unsigned short)(unsigned short)g5 | (unsigned short)(unsigned short)g3);
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* a1 starts zeroed, so a1[5] becomes 1. */
    a1[5]++;
    /* b1 is 1 in every case except when b0 is set and b2 is clear. */
    b1 = b2 || !b0;
    if ((short)((short)(22727) - (short)(short)g2)) {
        /* With g2 at its initial 29, 29 - 48 wraps to 237 as a byte. The comparison adds only 0 or
           1 to bit 0 before the subtraction. */
        a1[4] -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 - (unsigned char)48) | (unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[3] <= (unsigned char)(unsigned char)g1));
    } else {
        g3 = (unsigned char)(unsigned char)g5;
    }
    /* With g2 = 29, ~g2 is -30, and ORing with 1 gives -29. The divisor stays odd and never zero. */
    a0[3] = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g5 & (signed char)(-49)) % (signed char)((signed char)~(signed char)(signed char)g2 | 1));
    b3 = b3;
    /* 62 << 0 is 62, which is nonzero, so the f1 call is the branch that runs. */
    if ((unsigned char)((unsigned char)62 << 0)) {
        /* 244 & 7 is 4, so the first argument ORs a0[g5 & 7] with a1[4]. */
        g2 = (signed char)f1((signed char)(signed char)((signed char)(signed char)a0[(unsigned char)((unsigned char)g5 & 7)] | (signed char)(signed char)a1[(unsigned char)(244 & 7)]), (short)(short)((short)(-22654) >> 2));
    } else {
        g4 += (short)(short)((short)(short)((short)(short)g4 | (short)(short)a1[0]) * (short)(short)((short)(short)g2 / (short)((short)g5 | 1)));
    }
    /* ORing with 179 sets those bits in g3 whatever g5 & g3 gives. */
    g3 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 & (unsigned char)(unsigned char)g3) | (unsigned char)179);
    for (i1 = 0; i1 < 4; i1++) {
        /* If a1[g5 & 7] is nonzero, 97 is chosen; otherwise the low byte of g4 is chosen. That
           choice is then ORed with g1 | g3. */
        g2 = (signed char)(signed char)((signed char)(signed char)((signed char)a1[(unsigned char)((unsigned char)g5 & 7)] ? (97) : (signed char)g4) | (signed char)(signed char)((signed char)(signed char)g1 | (signed char)(signed char)g3));
    }
    if (!b1) g1 = (unsigned char)(g1 + 3); else g1 = (unsigned char)(g1 ^ 5);
    g1 = (unsigned char)(unsigned char)a1[2];
    /* 123 | -56 is 0x7B | 0xC8 = 0xFB, which is -5. 26 & 7 selects a0[2], so g2 becomes -5 when
       a0[2] is zero and 0 otherwise. */
    g2 = (signed char)(signed char)((signed char)(signed char)((signed char)(123) | (signed char)(-56)) * (signed char)(signed char)!(signed char)a0[(unsigned char)(26 & 7)]);
    /* Packs b0..b3 into bits 0..3 of bits. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
