/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:2 g3:1 g4:2 g5:1 a0:8 a1:8 bits:1 */
unsigned short g0 = 36067u;
unsigned char g1;
short g2;
signed char g3 = (106);
unsigned short g4 = 13620u;
signed char g5 = (5);
unsigned char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(signed char p0)
{
    unsigned char i1, i2, i3;
    /* ~246 as unsigned char is 9. (g5 << 7) keeps only bit 0 of g5, moved to bit 7, so 9 * 128 =
       1152 leaves the low byte 128. a1[0] thus loses 128 when g5 is odd and 0 when it is even. */
    a1[0] -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)~(unsigned char)246 * (unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 << 7));
    g2--;
    for (i1 = 0; i1 < 3; i1++) {
        /* 108 & 7 selects a0[4]. All three passes compute the same quotient, and its divisor (g3 ^
           -106) | 1 is odd. */
        g5 = (signed char)(signed char)((signed char)(signed char)((unsigned char)(signed char)a0[(unsigned char)(108 & 7)] << 1) / (signed char)((signed char)((signed char)(signed char)g3 ^ (signed char)(-106)) | 1));
    }
    /* f0 always returns -8431, whatever p0 is. */
    return (short)(-8431);
}
unsigned short f1(unsigned short p0, short p1)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 4; i1++) {
        /* A double complement returns i1, so after the loop a0[7] holds 3. */
        a0[7] = (unsigned char)(unsigned char)~(unsigned char)(unsigned char)~(unsigned char)(unsigned char)i1;
    }
    g1++;
    /* When g2 ^ g0 is nonzero, the result is !p0, which is 0 or 1. */
    return (unsigned short)(unsigned short)((unsigned short)((unsigned short)(unsigned short)g2 ^ (unsigned short)(unsigned short)g0) ? (unsigned short)!(unsigned short)p0 : (unsigned short)((unsigned short)(unsigned short)g5 | (unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)g2 & 7)]));
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* g0 = 36067 is -29469 as short. -30513 / -29469 is 1, so the first run takes the a1[6]
       branch. */
    if ((short)((short)(-30513) / (short)((short)g0 | 1))) {
        a1[6] |= (unsigned char)(unsigned char)g0;
    } else {
        g2 = (short)(short)((short)(short)((unsigned short)(short)g2 << 7) ^ (short)(short)-(short)(-5419));
    }
    /* b3 stays set only if b2 is also set. */
    b3 = b3 && b2;
    for (i1 = 0; i1 < 3; i1++) {
        if ((short)!(short)a0[5]) {
            /* 38994 << 1 wraps to 12452 in 16 bits. g0 is ORed with the 0 or 1 from the equality. */
            g0 |= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)38994u << 1) == (unsigned short)(unsigned short)((unsigned short)(unsigned short)g1 / (unsigned short)((unsigned short)g4 | 1)));
        } else {
            /* 4084 - 33460 wraps to 36160 in unsigned short, and | 1 makes the divisor 36161. */
            g4 += (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)30149u | (unsigned short)(unsigned short)g3) % (unsigned short)((unsigned short)((unsigned short)4084u - (unsigned short)33460u) | 1));
        }
    }
    if (!b2) g4 = (unsigned short)(g4 + 3); else g4 = (unsigned short)(g4 ^ 5);
    /* ORing g3 with itself leaves it unchanged. */
    g3 |= (signed char)(signed char)g3;
    g5 += (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g4 ^ (signed char)(signed char)g3) + (signed char)(signed char)g0);
    /* The divisor (g5 ^ -102) | 1 is odd and never zero. */
    g5 -= (signed char)(signed char)((signed char)(107) / (signed char)((signed char)((signed char)(signed char)g5 ^ (signed char)(-102)) | 1));
    if ((short)-(short)(short)a0[3]) {
        /* -(unsigned char)247 becomes 9 as unsigned char, so the complement of g2's byte is
           divided by 9. */
        g1 += (unsigned char)(unsigned char)((unsigned char)(unsigned char)~(unsigned char)(unsigned char)g2 / (unsigned char)((unsigned char)-(unsigned char)247 | 1));
    } else {
        g0 = (unsigned short)f0((signed char)(signed char)((signed char)(-68) | (signed char)(signed char)g3));
    }
    if (b3) g5 = (signed char)(g5 + 3); else g5 = (signed char)(g5 ^ 5);
    g4 += (unsigned short)(unsigned short)g2;
    b1 = !b3;
    a0[7]++;
    b3 = b1 && !b3;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
