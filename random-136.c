/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:2 g3:2 g4:1 g5:2 a0:8 a1:8 bits:1 */
short g0;
unsigned char g1 = 29;
short g2;
short g3 = (-7230);
signed char g4;
short g5;
unsigned char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(unsigned char p0, unsigned char p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    /* 167 | g3 is never zero, so only the first branch runs. */
    if ((unsigned char)((unsigned char)167 | (unsigned char)(unsigned char)g3)) {
        g4 |= (signed char)(signed char)p2;
    } else {
        /* 13812 & 23989 is 5556, and | 1 makes the divisor 5557. */
        g3 += (short)(short)((short)(short)((short)(short)g2 % (short)((short)p1 | 1)) / (short)((short)((short)(13812) & (short)(23989)) | 1));
    }
    for (i1 = 0; i1 < 4; i1++) {
        /* 127 & 7 selects a1[7], which is subtracted from p1 four times. */
        p1 -= (unsigned char)(unsigned char)a1[(unsigned char)(127 & 7)];
    }
    /* ! gives 1 only when the chosen value, either 11971 or g0, is zero. */
    g5 |= (short)(short)!(short)((short)a0[4] ? (11971) : (short)g0);
    return (short)(short)((short)(short)((short)(short)a0[(unsigned char)((unsigned char)g5 & 7)] + (short)(short)p2) ^ (short)(short)((short)(short)p1 & (short)(-18919)));
}
unsigned char f1(short p0, short p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    /* The chosen value, p1 when p0 is nonzero and 34728 otherwise, is shifted right by 7 and ORed
       into p2. */
    p2 |= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)p0 ? (unsigned short)p1 : 34728u) >> 7);
    p2 |= (unsigned short)(unsigned short)a1[7];
    if ((signed char)g3) {
        /* The comparison is 0 or 1, and its complement ORs -1 or -2 into g0. */
        g0 |= (short)(short)~(short)(short)((short)(short)p2 < (short)(short)p1);
    } else {
        /* !45 is 0, so a nonzero product clears a0[3]. */
        a0[3] &= (unsigned char)(unsigned char)((unsigned char)((unsigned char)(unsigned char)p2 * (unsigned char)63) ? (unsigned char)!45 : (unsigned char)((unsigned char)(unsigned char)p0 < (unsigned char)(unsigned char)g1));
    }
    return (unsigned char)(unsigned char)g1;
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* g3 goes from -7230 to -7231. */
    g3--;
    /* With g1 = 29, ~29 gives 226 and !29 gives 0, so a1[6] becomes 226. */
    a1[6] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)~(unsigned char)(unsigned char)g1 ^ (unsigned char)(unsigned char)!(unsigned char)g1);
    /* 96 & 53 is 32, which is nonzero, so a0[5] always takes g4. */
    a0[5] = (unsigned char)(unsigned char)((unsigned char)((unsigned char)96 & (unsigned char)53) ? (unsigned char)g4 : (unsigned char)((unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g3 & 7)] / (unsigned char)(177 | 1)));
    /* (120 - g5) is cut to a byte and shifted right by 4, so at most 15 is subtracted. */
    g1 -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)120 - (unsigned char)(unsigned char)g5) >> 4);
    b3 = !b2;
    /* The divisor g2 | 1 is odd and never zero. */
    if ((unsigned char)((unsigned char)(unsigned char)g1 / (unsigned char)((unsigned char)g2 | 1))) {
        g0 = (short)(short)!(short)g5;
    } else {
        a1[1] = (unsigned char)(unsigned char)g4;
    }
    a0[2] |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 << 3) & (unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 & (unsigned char)(unsigned char)g2));
    b2 = (short)g3 != 0 && (short)g1 != 0;
    g4++;
    b2 = (short)g2 != 0 && (short)g2 != 0;
    /* 1 >> 1 is 0, so p0 is 0. */
    g0 = (short)f0((unsigned char)(unsigned char)((unsigned char)1 >> 1), (unsigned char)(unsigned char)g1, (unsigned short)(unsigned short)((unsigned short)(unsigned short)g5 >> 3));
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
