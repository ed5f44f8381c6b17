/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:2 g3:1 g4:1 g5:2 a0:8 a1:8 bits:1 */
unsigned short g0 = 15072u;
unsigned short g1;
short g2 = (-1713);
signed char g3 = (48);
unsigned char g4 = 182;
short g5 = (23992);
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
/* f0 sets g0 to a0[6] (94 & 7 is 6) masked by g4, XORed with p2 times g5's low byte. It returns
   p1. */
short f0(unsigned short p0, short p1, unsigned char p2)
{
    unsigned char i1, i2, i3;
    g0 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)a0[(unsigned char)(94 & 7)] & (unsigned short)(unsigned short)g4) ^ (unsigned short)(unsigned short)((unsigned short)(unsigned short)p2 * (unsigned char)(unsigned short)g5));
    return (short)(short)p1;
}
unsigned short f1(short p0, short p1, signed char p2)
{
    unsigned char i1, i2, i3;
    /* 9734 | 1 is 9735, larger than any byte, so the test is a1[3] != 0. */
    if ((short)((short)(short)a1[3] % (short)((9734) | 1))) {
        p1 = (short)(short)((short)(short)((short)(-8978) > (short)(-24948)) - (short)(short)((short)(short)g3 | (short)(short)g3));
    } else {
        g4 -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)~(unsigned char)(unsigned char)g4 | (unsigned char)(unsigned char)((unsigned char)(unsigned char)p2 * (unsigned char)(unsigned char)g2));
    }
    /* 128 & 7 is 0, so f1 returns a0[0] as unsigned short. */
    return (unsigned short)(unsigned short)a0[(unsigned char)(128 & 7)];
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* 15072 has the low byte 224, and 60 ^ 224 is nonzero. g5 is therefore decremented and f1 is
       not called. */
    if ((unsigned char)((unsigned char)60 ^ (unsigned char)(unsigned char)g0)) {
        g5--;
    } else {
        g0 = (unsigned short)f1((short)(short)((short)(short)g5 + (short)(short)g4), (short)(short)g5, (signed char)(signed char)!(signed char)g2);
    }
    b2 = 1;
    g1 ^= (unsigned short)39303u;
    /* Only low bytes are compared. g5 is now 23991, whose low byte 183 is below 224, so f0 runs. */
    if ((unsigned char)((unsigned char)(unsigned char)g5 <= (unsigned char)(unsigned char)g0)) {
        /* ~(-10580) is 10579 and !155 is 0. f0 therefore gets p2 = 0, and g2 becomes 10579. */
        g2 = (short)f0((unsigned short)(unsigned short)((unsigned short)(unsigned short)g2 / (unsigned short)((unsigned short)g3 | 1)), (short)(short)~(short)(-10580), (unsigned char)(unsigned char)!155);
    } else {
        g3 += (signed char)(signed char)((signed char)(-37) | (signed char)(signed char)g3);
    }
    /* The loop makes a single pass with i1 = 0, so g5 is unchanged. */
    for (i1 = 0; i1 < 1; i1++) {
        g5 |= (short)(short)i1;
    }
    /* ~63 as a byte is 192, which is nonzero, so a1[0] takes g0's low byte. */
    a1[0] = (unsigned char)(unsigned char)((unsigned char)~(unsigned char)63 ? (unsigned char)g0 : (unsigned char)((unsigned char)(unsigned char)g0 << 1));
    if (b3) g4 = (unsigned char)(g4 + 3); else g4 = (unsigned char)(g4 ^ 5);
    g5++;
    b0 = b2 && b2;
    /* 14842 is nonzero, so p1 is g4, which f0 returns into g1. */
    g1 = (unsigned short)f0((unsigned short)(unsigned short)((unsigned short)(unsigned short)g5 - (unsigned short)5670u), (short)(short)((14842) ? (short)g4 : (-29529)), (unsigned char)(unsigned char)((unsigned char)178 * (unsigned char)(unsigned char)g5));
    g0 = (unsigned short)(unsigned short)g4;
    /* b0 was copied from b2, which is 1, so g0 rises by 3. */
    if (b0) g0 = (unsigned short)(g0 + 3); else g0 = (unsigned short)(g0 ^ 5);
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
