/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:1 g3:1 g4:2 g5:2 a0:8 a1:8 bits:1 */
short g0;
unsigned char g1 = 211;
signed char g2 = (-94);
signed char g3 = (55);
short g4;
short g5 = (-6795);
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
signed char f0(unsigned short p0)
{
    unsigned char i1, i2, i3;
    p0 -= (unsigned short)(unsigned short)g5;
    /* This decrement is f0's only lasting change to global state. */
    g1--;
    /* Shifting a0[7] by 6 and truncating to signed char leaves 0, 64, -128 or -64; ORing with 1
       turns these into 1, 65, -127 or -63, so the divisor is never zero. */
    return (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g0 * (signed char)(signed char)g2) / (signed char)((signed char)((unsigned char)(signed char)a0[7] << 6) | 1));
}
unsigned short f1(short p0, unsigned char p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 2; i1++) {
        p1 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)i1 ^ (unsigned char)(unsigned char)g5) ^ (unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 | (unsigned char)(unsigned char)p2));
    }
    /* 27408u is nonzero, so g2 is always the chosen divisor. -(49288) truncates to 16248; g2 = -94
       gives 65442 | 1 = 65443, so the result is 16248. */
    return (unsigned short)(unsigned short)((unsigned short)(unsigned short)-(unsigned short)49288u % (unsigned short)((unsigned short)(27408u ? (unsigned short)g2 : (unsigned short)g0) | 1));
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* In 8 bits, g1 gains the bits of (-g1) AND (g3 times g2). */
    g1 |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)-(unsigned char)(unsigned char)g1 & (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 * (unsigned char)(unsigned char)g2));
    /* -30915 is nonzero, so only the first branch runs. */
    if ((-30915)) {
        /* (g5 > g0) is 0 or 1, so g0 either drops by (g5 OR g2) or stays the same. */
        g0 -= (short)(short)((short)(short)((short)(short)g5 | (short)(short)g2) * (short)(short)((short)(short)g5 > (short)(short)g0));
    } else {
        a1[2] ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 & (unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)g5 & 7)]) ^ (unsigned char)(unsigned char)g4);
    }
    /* Adds 3 when b0 is clear; otherwise XORs with 5. */
    if (!b0) g1 = (unsigned char)(g1 + 3); else g1 = (unsigned char)(g1 ^ 5);
    /* The divisor is the constant 113 (112 | 1). */
    a1[0] ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 / (unsigned char)(112 | 1));
    g0 = (short)(g0 + b2 * 3 - b3);
    a1[4]++;
    b2 = 1;
    for (i1 = 0; i1 < 3; i1++) {
        /* 191 & 7 selects a1[7]; all three passes compute the same value. */
        g3 = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g5 & (signed char)(signed char)a0[0]) + (signed char)(signed char)((signed char)(signed char)g4 & (signed char)(signed char)a1[(unsigned char)(191 & 7)]));
    }
    g0 = (short)(g0 + b1 * 3 - b3);
    g4 &= (short)(short)((short)(short)((short)(short)g4 - (short)(short)g0) * (short)(short)((short)(short)g4 & (short)(19450)));
    b1 = 0;
    g1++;
    g0 = (short)f0((unsigned short)51505u);
    /* b1 was cleared just above, so b2 takes the value of b3. */
    b2 = b3 || b1;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
