/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:2 g3:1 g4:1 g5:1 a0:8 a1:8 bits:1 */
signed char g0;
unsigned short g1 = 57407u;
short g2 = (-7434);
unsigned char g3 = 227;
signed char g4;
signed char g5 = (113);
signed char a0[8];
signed char a1[8];
/* Bit variables hold 0 or 1 and end up packed into bits as bits 0 to 3. */
bit b0, b1, b2, b3;
unsigned char bits;
short f0(signed char p0, unsigned char p1)
{
    unsigned char i1, i2, i3;
    /* At main's call g1 is still 57407; its low byte 63 XOR 86 is 105, so a1[4] becomes 105. */
    a1[4] |= (signed char)(signed char)((signed char)(86) ^ (signed char)(signed char)g1);
    /* 20102 has one factor of two, so the 16-bit product is zero only when p0's low byte is zero,
       as with the 0 that main passes. */
    if ((unsigned short)((unsigned short)20102u * (unsigned char)(unsigned short)p0)) {
        p0 ^= (signed char)(signed char)~(signed char)(signed char)!(31);
    } else {
        p1 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)228 - (unsigned char)(unsigned char)g2) - (unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 > (unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)g3 & 7)]));
    }
    return (short)(short)((short)(short)p0 & (short)(short)g5);
}
unsigned char f1(signed char p0, unsigned char p1)
{
    unsigned char i1, i2, i3;
    p1++;
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[5] - (unsigned char)175);
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* Or-ing with 1 keeps the divisor odd and nonzero; from the initial values -10 + 63 = 53 picks
       the first arm, adding 0 % 1 = 0. */
    g5 += (signed char)(signed char)((signed char)((signed char)(signed char)g2 + (signed char)(signed char)g1) ? (signed char)((signed char)(signed char)a0[(unsigned char)((unsigned char)g4 & 7)] % (signed char)((signed char)a1[4] | 1)) : (signed char)!(signed char)g1);
    b2 = (unsigned char)g3 != 0 && (unsigned char)g1 != 0;
    /* A signed char widened to short never exceeds 127, so only the else arm can run. */
    if ((short)((short)(short)g0 > (short)(26486))) {
        if ((signed char)((signed char)(signed char)g5 >> 1)) {
            g3 ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 & (unsigned char)182);
        } else {
            g1 += (unsigned short)(unsigned short)-(unsigned short)(unsigned short)g5;
        }
    } else {
        g3 = (unsigned char)f0((signed char)(signed char)g0, (unsigned char)(unsigned char)(56 ? (unsigned char)g1 : (unsigned char)g3));
    }
    g4++;
    if (!b2) g4 = (signed char)(g4 + 3); else g4 = (signed char)(g4 ^ 5);
    a1[6] = (signed char)f1((signed char)(signed char)-(signed char)(signed char)g0, (unsigned char)(unsigned char)!(unsigned char)g5);
    b2 = 1;
    for (i1 = 0; i1 < 4; i1++) {
        /* -109 is nonzero, so each pass stores -12. */
        g4 = (signed char)(signed char)-(signed char)(signed char)((-109) ? (12) : (signed char)i1);
    }
    b0 = (unsigned char)g3 != 0 && (unsigned char)g0 != 0;
    for (i1 = 0; i1 < 2; i1++) {
        g5 ^= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g2 % (signed char)((signed char)g0 | 1)) / (signed char)((signed char)((signed char)(-118) + (signed char)(signed char)a0[6]) | 1));
    }
    if (!b0) g1 = (unsigned short)(g1 + 3); else g1 = (unsigned short)(g1 ^ 5);
    /* The shift happens in int, so g0 becomes 1 exactly when g3 is 0, as it is after f0 returned
       0. */
    g0 = (signed char)(signed char)!(signed char)((unsigned char)(signed char)g3 << 7);
    if (b0) g5 = (signed char)(g5 + 3); else g5 = (signed char)(g5 ^ 5);
    /* Shifting by 0 changes nothing; -7434 & -30141 is 0x8242, or -32190. */
    g2 &= (short)(short)((unsigned short)(short)-(short)(30141) << 0);
    g0 = (signed char)(b0 ? g0 : g2);
    /* Only b2 is set here, so bits is 4. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
