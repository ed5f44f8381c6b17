/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:2 g3:2 g4:1 g5:2 a0:8 a1:8 bits:1 */
short g0 = (-1808);
unsigned short g1;
short g2 = (13309);
short g3 = (-10836);
signed char g4;
unsigned short g5;
unsigned char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned char f0(unsigned char p0)
{
    unsigned char i1, i2, i3;
    /* p0 becomes 4 when the low bytes of g0 and g2 match, else 0. */
    p0 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 == (unsigned char)(unsigned char)g2) << 2);
    g4 = (signed char)(signed char)a0[(unsigned char)((unsigned char)a0[1] & 7)];
    for (i1 = 0; i1 < 5; i1++) {
        a0[5] ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 - (unsigned char)(unsigned char)g1) ^ (unsigned char)(unsigned char)((unsigned char)211 * (unsigned char)(unsigned char)g1));
    }
    /* 180 & 7 selects a1[4]. */
    return (unsigned char)(unsigned char)~(unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 + (unsigned char)(unsigned char)a1[(unsigned char)(180 & 7)]);
}
unsigned char f1(unsigned short p0, signed char p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    /* 105 | 17 is 121 and -44 | 1 is -43, so the mask is 121 & (g3 % -43). */
    p1 &= (signed char)(signed char)((signed char)(signed char)((signed char)(105) | (signed char)(17)) & (signed char)(signed char)((signed char)(signed char)g3 % (signed char)((-44) | 1)));
    a1[3] |= (signed char)(signed char)((signed char)((signed char)(signed char)a0[(unsigned char)((unsigned char)a1[6] & 7)] <= (signed char)(108)) ? (signed char)g0 : (-2));
    /* 161 is already odd, so the | 1 leaves it unchanged. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[6] + (unsigned char)185) & (unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 % (unsigned char)(161 | 1)));
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* The low byte of 13309 is 253, so the first arm runs. */
    if ((unsigned char)g2) {
        for (i2 = 0; i2 < 1; i2++) {
            /* g3's low byte is nonzero, and 202 << 1 = 404 cut to a byte is 148, so a0[2] gets 38
               - 148 = -110, stored as 146. */
            a0[2] += (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)g3 ? 38 : 151) - (unsigned char)(unsigned char)((unsigned char)202 << 1));
        }
    } else {
        /* The & 7 masks keep each index inside a0's eight elements. */
        if ((unsigned short)((unsigned short)(unsigned short)g5 ^ (unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)a0[(unsigned char)(90 & 7)] & 7)])) {
            g5 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g4 <= (unsigned short)(unsigned short)g4) ^ (unsigned short)(unsigned short)((unsigned short)g2 ? 17856u : (unsigned short)a0[(unsigned char)((unsigned char)g2 & 7)]));
        } else {
            a1[2] = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g4 | (signed char)(-122)) > (signed char)(signed char)((signed char)(signed char)a1[(unsigned char)((unsigned char)a0[(unsigned char)((unsigned char)a0[(unsigned char)((unsigned char)g2 & 7)] & 7)] & 7)] ^ (signed char)(signed char)g1));
        }
    }
    b1 = b2 || !b3;
    /* -11757 is nonzero, so only the first arm runs, and g2 & g2 leaves g2 as it is. */
    if ((-11757)) {
        g2 &= (short)(short)g2;
    } else {
        g5 -= (unsigned short)(unsigned short)!(unsigned short)((unsigned short)(unsigned short)g5 / (unsigned short)((unsigned short)g3 | 1));
    }
    b3 = b3 && b3;
    /* g1 is 0, so ~g1 gives 255 and a0[3] becomes 255. */
    a0[3] |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)~(unsigned char)(unsigned char)g1 | (unsigned char)(unsigned char)-(unsigned char)(unsigned char)g4);
    g2 = (short)(b2 ? g2 : g3);
    /* g5 is 0 here, so it wraps to 65536 - 16573 = 48963. */
    g5 -= (unsigned short)16573u;
    b1 = (unsigned short)g5 == (unsigned short)g3;
    for (i1 = 0; i1 < 1; i1++) {
        /* The loop runs once with i1 = 0; 0 < 9323 is 1, so g0 becomes -1. */
        g0 = (short)(short)-(short)(short)((short)(short)i1 < (short)(9323));
    }
    b2 = (short)g3 > (short)g1;
    /* a1[3] is 0, so a0[0] % 1 = 0 takes the else arm. */
    if ((signed char)((signed char)(signed char)a0[(unsigned char)((unsigned char)a1[3] & 7)] % (signed char)((signed char)g1 | 1))) {
        for (i2 = 0; i2 < 4; i2++) {
            g5 += (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g2 ^ (unsigned short)(unsigned short)g0) * (unsigned char)(unsigned short)~(unsigned short)(unsigned short)g1);
        }
    } else {
        /* The low byte of 48963 is 67, and 67 & -1 is nonzero, so g5 is masked with (0 & -1) >> 4
           = 0. */
        if ((signed char)((signed char)(signed char)g5 & (signed char)(signed char)g0)) {
            g5 &= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g1 & (unsigned short)(unsigned short)g0) >> 4);
        } else {
            g3 += (short)(short)~(short)(short)g4;
        }
    }
    a0[2] = (unsigned char)(unsigned char)!19;
    /* b1 && !b1 is 0 for either value of b1. */
    b3 = b1 && !b1;
    g0 |= (short)(short)a1[(unsigned char)(187 & 7)];
    /* All four bits are 0 here, so bits is 0. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
