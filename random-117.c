/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:1 g3:1 g4:2 g5:1 a0:8 a1:8 bits:1 */
signed char g0;
signed char g1;
signed char g2 = (105);
signed char g3;
short g4 = (16345);
signed char g5 = (-45);
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(signed char p0)
{
    unsigned char i1, i2, i3;
    /* -71 >> 0 is -71. g2 is never assigned and stays 105, so the divisor is 105 and -71 / 105
       truncates to 0. The AND therefore clears a0[7] on every call. */
    a0[7] &= (signed char)(signed char)((signed char)(signed char)((signed char)(-71) >> 0) / (signed char)((signed char)g2 | 1));
    if ((unsigned short)((unsigned short)(unsigned short)g1 + (unsigned short)(unsigned short)g2)) {
        /* !g5 is 0 or 1 and can never equal 100, so the comparison is 0 and g0 &= 0 clears g0. */
        g0 &= (signed char)(signed char)((signed char)(signed char)!(signed char)g5 == (signed char)(100));
    } else {
        g4 |= (short)(short)g1;
    }
    /* g4 is XORed four times with the same constant. An even count cancels out, so the loop leaves
       g4 unchanged. */
    for (i1 = 0; i1 < 4; i1++) {
        g4 ^= (short)(26138);
    }
    return (short)(short)g5;
}
short f1(unsigned short p0)
{
    unsigned char i1, i2, i3;
    /* The index is read three levels deep, and each level is masked with & 7 to stay inside the
       8-element arrays. */
    g3 ^= (signed char)(signed char)a0[(unsigned char)((unsigned char)a0[(unsigned char)((unsigned char)a1[(unsigned char)((unsigned char)g0 & 7)] & 7)] & 7)];
    /* (-48) | 1 is -47, so g0 is divided by -47. */
    a0[6] = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g0 / (signed char)((-48) | 1)) + (signed char)(signed char)!(signed char)g3);
    return (short)(short)g1;
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* g5 = -45 is 211 as unsigned char, and 211 & 7 selects a1[3]. With zeroed arrays this gives
       (0 + 29) % ((0 + 105) | 1) = 29, and a1[1] wraps to 256 - 29 = 227. */
    a1[1] -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g5 & 7)] + (unsigned char)29) % (unsigned char)((unsigned char)((unsigned char)(unsigned char)g3 + (unsigned char)(unsigned char)g2) | 1));
    g5 = (signed char)f1((unsigned short)(unsigned short)((unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)g1 & 7)] << 0));
    g5 = (signed char)f0((signed char)(signed char)((signed char)(signed char)g4 | (signed char)(signed char)g5));
    b1 = (short)g4 != 0 && (short)g0 != 0;
    a1[2] = (unsigned char)f0((signed char)(signed char)((signed char)(-91) - (signed char)(signed char)g2));
    /* -20258 is nonzero, so the condition always picks g0. The shift by 2 is done in unsigned
       short. */
    g4 += (short)(short)((unsigned short)(short)((-20258) ? (short)g0 : (short)g2) << 2);
    for (i1 = 0; i1 < 3; i1++) {
        /* Every pass stores the same value. Because g2 stays 105, 105 | 95 gives 127. */
        g1 = (signed char)(signed char)((signed char)(signed char)g2 | (signed char)(95));
    }
    b1 = b2 && b0;
    g4 ^= (short)(short)((short)(short)((short)(short)a1[4] + (short)(short)g1) % (short)((short)((short)(short)g0 * (short)(short)g5) | 1));
    /* g4 gains 3 when b3 is set and loses 1 when b0 is set. */
    g4 = (short)(g4 + b3 * 3 - b0);
    /* ANDing g1 with itself leaves it unchanged. */
    g1 &= (signed char)(signed char)g1;
    b2 = !b1;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
