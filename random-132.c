/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:2 g3:1 g4:1 g5:1 a0:8 a1:8 bits:1 */
short g0;
signed char g1;
short g2;
unsigned char g3 = 230;
signed char g4 = (103);
unsigned char g5 = 205;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(unsigned short p0, short p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    /* The condition is true when g5 is nonzero, or when g5 is zero and g1 is nonzero. */
    if ((unsigned char)((unsigned char)g5 ? (unsigned char)g5 : (unsigned char)g1)) {
        /* The divisor g5 | 1 is odd and never zero. */
        g5 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 * (unsigned char)(unsigned char)p1) - (unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 / (unsigned char)((unsigned char)g5 | 1)));
    } else {
        g1 -= (signed char)(signed char)((signed char)(signed char)g2 >> 3);
    }
    /* !p2 is 0 or 1, and the shifted constant is subtracted from it. */
    return (short)(short)((short)(short)!(short)p2 - (short)(short)((short)(-31660) >> 6));
}
short f1(signed char p0, short p1)
{
    unsigned char i1, i2, i3;
    /* The third argument is 1 unless g0, viewed as unsigned, equals 33617. */
    a1[7] = (unsigned char)f0((unsigned short)38133u, (short)(short)((short)(-7964) ^ (short)(short)p1), (unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 != (unsigned short)33617u));
    /* !a1[5] is 0 or 1, taken modulo (g1 | 1). */
    return (short)(short)((short)(short)!(short)a1[5] % (short)((short)g1 | 1));
}
void main(void)
{
    unsigned char i1, i2, i3;
    g3 = (unsigned char)(unsigned char)g0;
    g5 ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 << 1) + (unsigned char)59);
    /* The loop body runs exactly once. */
    for (i1 = 0; i1 < 1; i1++) {
        g2 += (short)(short)((unsigned short)(short)((short)(short)g2 % (short)((short)a1[0] | 1)) << 6);
    }
    /* A double complement returns g5, so a0[1] -= g5. */
    a0[1] -= (signed char)(signed char)~(signed char)(signed char)~(signed char)(signed char)g5;
    /* b3 || !b3 always holds, so b1 becomes 1. */
    b1 = b3 || !b3;
    g0 = (short)f0((unsigned short)(unsigned short)((unsigned short)(unsigned short)g2 - (unsigned short)(unsigned short)g5), (short)(short)((short)(short)g0 * (short)(-27938)), (unsigned short)(unsigned short)((unsigned short)(unsigned short)g2 / (unsigned short)((unsigned short)g4 | 1)));
    /* 254 | 1 is 255. The low byte of g2 divided by 255 is 1 only when the byte is 255, and its
       negation then ORs 255 into a1[7]. Otherwise nothing changes. */
    a1[7] |= (unsigned char)(unsigned char)-(unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 / (unsigned char)(254 | 1));
    b3 = 1;
    g0 |= (short)(short)g1;
    if ((unsigned char)((unsigned char)(unsigned char)g4 & (unsigned char)(unsigned char)g2)) {
        /* ~(-35) is 34, which is nonzero, so only the first inner branch can run. */
        if ((signed char)~(signed char)(-35)) {
            g4 ^= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)a0[5] ^ (signed char)(signed char)g5) >> 7);
        } else {
            /* 16 is nonzero, so this arm would always pick g5. */
            g4 &= (signed char)(signed char)((signed char)(signed char)((16) ? (signed char)g5 : (signed char)a1[(unsigned char)((unsigned char)g4 & 7)]) / (signed char)((signed char)g2 | 1));
        }
    } else {
        /* g5 = 205 adds -51 once cut to signed char. */
        g4 += (signed char)(signed char)g5;
    }
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
