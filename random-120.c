/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:2 g3:1 g4:2 g5:1 a0:8 a1:8 bits:1 */
signed char g0;
signed char g1 = (-46);
short g2;
unsigned char g3;
unsigned short g4 = 16836u;
signed char g5 = (21);
unsigned char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned char f0(signed char p0, signed char p1)
{
    unsigned char i1, i2, i3;
    /* p0 - p0 is 0, and 0 % anything is 0, so a1[6] |= 0 leaves a1[6] unchanged. 215 & 7 selects
       a1[7]. */
    a1[6] |= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)p0 - (signed char)(signed char)p0) % (signed char)((signed char)a1[(unsigned char)(215 & 7)] | 1));
    /* a1[4] is sign-extended to 16 bits and shifted left by 3. The result is nonzero exactly when
       a1[4] is nonzero. */
    if ((unsigned short)((unsigned short)(unsigned short)a1[4] << 3)) {
        /* The low byte of 25987 is 131, and 3971 * 131 = 520201, which is 61449 in 16 bits. Since
           this is nonzero, g4 always gets g0 >> 1. */
        g4 = (unsigned short)(unsigned short)((unsigned short)((unsigned short)3971u * (unsigned char)25987u) ? (unsigned short)((unsigned short)(unsigned short)g0 >> 1) : (unsigned short)((unsigned short)(unsigned short)g2 >> 2));
    } else {
        p1 += (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g2 % (signed char)((signed char)a0[6] | 1)) < (signed char)(signed char)g4);
    }
    /* (unsigned char)26 << 4 is 416, which becomes -96 as signed char. g5 is set to -96 & (-43 *
       g0). */
    g5 = (signed char)(signed char)((signed char)(signed char)((unsigned char)(26) << 4) & (signed char)(signed char)((signed char)(-43) * (signed char)(signed char)g0));
    return (unsigned char)(unsigned char)g0;
}
unsigned short f1(unsigned char p0)
{
    unsigned char i1, i2, i3;
    if ((unsigned char)a1[(unsigned char)((unsigned char)g3 & 7)]) {
        g3 ^= (unsigned char)168;
    } else {
        /* ~7942 is -7943, and the shift by 0 leaves it as it is. */
        g2 = (short)(short)((unsigned short)(short)~(short)(7942) << 0);
    }
    for (i1 = 0; i1 < 2; i1++) {
        /* Both passes compute the same quotient. Its divisor has bit 0 forced on. */
        g4 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)65074u << 7) / (unsigned short)((unsigned short)((unsigned short)(unsigned short)a0[0] * (unsigned char)4871u) | 1));
    }
    /* This returns 1 only when g4 >> 1 is 0, that is when g4 is 0 or 1. */
    return (unsigned short)(unsigned short)!(unsigned short)((unsigned short)(unsigned short)g4 >> 1);
}
void main(void)
{
    unsigned char i1, i2, i3;
    a0[3] &= (unsigned char)(unsigned char)g2;
    /* !32 is 0, so g5 becomes 0 whatever g2 holds. */
    g5 = (signed char)(signed char)((signed char)(signed char)!(32) * (signed char)(signed char)~(signed char)(signed char)g2);
    /* When b1 is clear, g1 = -46 sign-extends into g4 as 65490. */
    g4 = (unsigned short)(b1 ? g4 : g1);
    a1[3]++;
    /* g0 gains 3 when b2 is clear, or is XORed with 5 when b2 is set. */
    if (!b2) g0 = (signed char)(g0 + 3); else g0 = (signed char)(g0 ^ 5);
    a0[3] = (unsigned char)(unsigned char)g1;
    b0 = b3;
    g2 = (short)(short)((short)(short)((short)(short)a0[7] >> 3) | (short)(short)g2);
    b2 = b2;
    a0[3] &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)g3 & 7)] & (unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g4 & 7)]) << 0);
    /* A g3 of at most 255 shifted left by 6 still fits in 16 bits. Shifting back by 6 therefore
       makes g4 equal g3. */
    g4 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g3 << 6) >> 6);
    /* (-50) | 1 is -49, so g2 is cut to signed char and divided by -49. */
    g4 = (unsigned short)f0((signed char)(signed char)!(signed char)a1[2], (signed char)(signed char)((signed char)(signed char)g2 / (signed char)((-50) | 1)));
    b0 = !b0;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
