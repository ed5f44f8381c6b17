/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:1 g3:2 g4:2 g5:2 a0:8 a1:8 bits:1 */
unsigned char g0;
short g1;
signed char g2 = (-15);
unsigned short g3;
short g4 = (-1557);
unsigned short g5;
unsigned char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(unsigned char p0, unsigned char p1)
{
    unsigned char i1, i2, i3;
    /* Because ~p0 equals -p0 - 1, subtracting it adds p0 + 1 to g4; for example, p0 = 0 raises g4
       by 1. */
    g4 -= (short)(short)~(short)(short)p0;
    g2++;
    /* Compares 92 with the low byte of g4 only. */
    if ((unsigned char)((unsigned char)92 != (unsigned char)(unsigned char)g4)) {
        /* p0 << 6, cut to a byte, keeps only bits 0 and 1 of p0 in bits 6 and 7; for example, p0 =
           3 gives 192. */
        g0 ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)-(unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g4 & 7)] + (unsigned char)(unsigned char)((unsigned char)(unsigned char)p0 << 6));
    } else {
        g2 ^= (signed char)(signed char)g3;
    }
    return (short)(short)g0;
}
unsigned char f1(signed char p0)
{
    unsigned char i1, i2, i3;
    /* The divisor a0[7] | 1 is odd, so it is never zero. */
    g2 = (signed char)(signed char)((signed char)(signed char)((signed char)(-42) >> 1) / (signed char)((signed char)((unsigned char)(signed char)a0[7] << 0) | 1));
    /* -p0 | 1 is odd, so p0 = 0 still gives a divisor of 1. */
    p0 += (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)a0[1] ^ (signed char)(signed char)a0[(unsigned char)((unsigned char)g5 & 7)]) / (signed char)((signed char)-(signed char)(signed char)p0 | 1));
    /* a1[1] << 5 keeps only its low three bits. Calling f0 also changes g4, g2 and g0. */
    a1[5] = (unsigned char)f0((unsigned char)(unsigned char)((unsigned char)(unsigned char)a1[1] << 5), (unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 - (unsigned char)182));
    /* When g4 is nonzero the updated local p0 is used; otherwise the low byte of g5 is used. p0 &
       7 bounds the a0 index. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)g4 ? (unsigned char)p0 : (unsigned char)g5) + (unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)p0 & 7)] * (unsigned char)158));
}
void main(void)
{
    unsigned char i1, i2, i3;
    a1[4]++;
    /* -17432 shifted right by 4 is far from zero, so the first branch runs. */
    if ((short)((short)(-17432) >> 4)) {
        /* g5 is still 0 here, so this adds a1[0]. */
        g0 += (unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g5 & 7)];
    } else {
        a0[2]++;
    }
    /* With g2 = -15, its 16-bit complement is 14, so g3 becomes 14. */
    g3 += (unsigned short)(unsigned short)~(unsigned short)(unsigned short)g2;
    g0 -= (unsigned char)(unsigned char)a0[1];
    /* b2 picks g3; otherwise g1 is converted to unsigned short. */
    g3 = (unsigned short)(b2 ? g3 : g1);
    g1 = (short)(short)((short)g3 ? (short)((short)(short)g3 | (short)(short)g5) : (short)((-20561) ? (short)g1 : (short)g3));
    /* g4 becomes 1 only if g2 + g2 is zero, and 0 otherwise. */
    g4 = (short)(short)!(short)((short)(short)g2 + (short)(short)g2);
    /* The two negations cancel, so this ORs g1 into g3. */
    g3 |= (unsigned short)(unsigned short)-(unsigned short)(unsigned short)-(unsigned short)(unsigned short)g1;
    g4 = (short)f1((signed char)(signed char)((signed char)(signed char)a0[6] >> 3));
    g1 = (short)(b3 ? g1 : g0);
    /* Packs b0..b3 into bits 0..3 of bits. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
