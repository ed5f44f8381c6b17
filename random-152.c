/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:2 g3:1 g4:1 g5:1 a0:8 a1:8 bits:1 */
short g0 = (31599);
signed char g1;
short g2;
signed char g3 = (-8);
unsigned char g4;
unsigned char g5 = 16;
unsigned char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned short f0(unsigned short p0, unsigned short p1)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 4; i1++) {
        /* The comparison gives 0 or 1, and shifting that right by 6 gives 0, so a0[1] is set to 0
           on each pass. */
        a0[1] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)a0[(unsigned char)((unsigned char)g3 & 7)] & 7)] < (unsigned char)(unsigned char)g0) >> 6);
    }
    /* !55078u is 0, and 0 <= p0 holds for any unsigned p0, so f0 returns 1. */
    return (unsigned short)(unsigned short)((unsigned short)(unsigned short)!55078u <= (unsigned short)(unsigned short)p0);
}
unsigned char f1(short p0)
{
    unsigned char i1, i2, i3;
    g1 ^= (signed char)(signed char)((signed char)(signed char)g3 / (signed char)((signed char)((signed char)(113) | (signed char)(signed char)g1) | 1));
    /* 136 & 7 is 0, so the chain starts from a1[0]; both divisors are OR-ed with 1 to stay
       nonzero. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 | (unsigned char)197) % (unsigned char)((unsigned char)((unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)a1[(unsigned char)(136 & 7)] & 7)] / (unsigned char)((unsigned char)g3 | 1)) | 1));
}
void main(void)
{
    unsigned char i1, i2, i3;
    g2++;
    b2 = 0;
    g4 -= (unsigned char)(unsigned char)((unsigned char)78 | (unsigned char)(unsigned char)((unsigned char)54 ^ (unsigned char)(unsigned char)g1));
    g1 = (signed char)f1((short)(short)a1[2]);
    b3 = (unsigned char)g5 != 0 && (unsigned char)g0 != 0;
    /* The condition is a nonzero constant, so the first branch is the one taken. */
    if (63167u) {
        g0 ^= (short)(short)((short)((short)(short)g4 ^ (short)(short)g1) ? (short)((short)(short)g5 & (short)(short)g2) : (short)((short)(short)g3 / (short)((short)g1 | 1)));
    } else {
        a1[6] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 | (unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g1 & 7)]) % (unsigned char)((unsigned char)((unsigned char)g3 ? (unsigned char)g2 : 227) | 1));
    }
    b3 = (unsigned char)g4 >= (unsigned char)g2;
    /* 3 > 241 is false, so a0[4] becomes 0. */
    a0[4] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)3 > (unsigned char)241) & (unsigned char)(unsigned char)g3);
    if (!b0) g4 = (unsigned char)(g4 + 3); else g4 = (unsigned char)(g4 ^ 5);
    /* g5 is still 16 here; with g2's low byte 0, for example, the inner quotient is 111 and the
       result is 16. */
    a1[6] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 % (unsigned char)((unsigned char)((unsigned char)111 / (unsigned char)((unsigned char)g2 | 1)) | 1));
    a0[0] += (unsigned char)(unsigned char)g5;
    /* Two masked lookups keep both indexes in 0..7. */
    g2 ^= (short)(short)a1[(unsigned char)((unsigned char)a0[(unsigned char)((unsigned char)g0 & 7)] & 7)];
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
