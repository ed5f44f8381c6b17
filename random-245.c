/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:2 g3:1 g4:2 g5:2 a0:8 a1:8 bits:1 */
signed char g0;
unsigned short g1;
short g2;
unsigned char g3;
short g4 = (7482);
unsigned short g5 = 26264u;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
/* f0 sets g3, masks a1[4] and returns a1[2] + 121 narrowed to signed char; for example, 200 gives
   65. */
signed char f0(unsigned short p0, signed char p1, short p2)
{
    unsigned char i1, i2, i3;
    p1 += (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g2 + (signed char)(-100)) ^ (signed char)(signed char)!(signed char)g0);
    /* Subtracting the negated a1 element adds it, so g3 is (p2 ^ g1) + a1[g0 & 7] in a byte. */
    g3 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)p2 ^ (unsigned char)(unsigned char)g1) - (unsigned char)(unsigned char)-(unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g0 & 7)]);
    /* At the initial 7482, g4's low byte is 58, so 38 / 59 is 0 and a1[4] is cleared. g4 changes
       only after both calls of f0. */
    a1[4] &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)38 / (unsigned char)((unsigned char)g4 | 1)) % (unsigned char)((unsigned char)((unsigned char)(unsigned char)a0[3] >> 2) | 1));
    return (signed char)(signed char)((signed char)(signed char)a1[2] - (signed char)(-121));
}
unsigned char f1(unsigned short p0)
{
    unsigned char i1, i2, i3;
    /* a1[6] takes f0's result, and the divisor is g3 | 1. */
    a1[6] = (unsigned char)f0((unsigned short)(unsigned short)g3, (signed char)(signed char)((signed char)(signed char)g3 ^ (signed char)(signed char)g4), (short)(short)((short)(short)a0[(unsigned char)((unsigned char)g5 & 7)] % (short)((short)g3 | 1)));
    g5 ^= (unsigned short)(unsigned short)((unsigned short)(unsigned short)g4 & (unsigned short)(unsigned short)p0);
    /* >> 0 changes nothing. A zero p0 returns -190 narrowed to 66. */
    return (unsigned char)(unsigned char)((unsigned char)((unsigned char)(unsigned char)p0 >> 0) ? (unsigned char)((unsigned char)(unsigned char)g3 & (unsigned char)(unsigned char)a0[1]) : (unsigned char)-(unsigned char)190);
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* The first argument is g2 - g2, which is always 0, and ~7482 is -7483. */
    a1[2] = (unsigned char)f0((unsigned short)(unsigned short)((unsigned short)(unsigned short)g2 - (unsigned short)(unsigned short)g2), (signed char)(signed char)((signed char)(signed char)g2 + (signed char)(-21)), (short)(short)~(short)(short)g4);
    g1 = (unsigned short)(b0 ? g1 : g5);
    /* Only g1's low byte, read as signed char, is shifted. */
    a0[2] |= (signed char)(signed char)((signed char)(signed char)g1 >> 3);
    /* 214 | 130 | 12 is 222, so g3 is XORed with 222 ORed with g2's low byte. */
    g3 ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)214 | (unsigned char)130) | (unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 | (unsigned char)12));
    b3 = b2 && b2;
    /* g0 has not been written yet, so f1 gets 0 < 28218, which is 1. f1's result then replaces g3. */
    g3 = (unsigned char)f1((unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 < (unsigned short)28218u));
    b0 = b2 && !b3;
    for (i1 = 0; i1 < 5; i1++) {
        /* The index stays fixed inside the loop and a0 is not written, so g0 drops by five times
           the same element. */
        g0 -= (signed char)(signed char)a0[(unsigned char)((unsigned char)g1 & 7)];
    }
    b0 = (short)g4 != 0 && (short)g0 != 0;
    if ((unsigned short)((unsigned short)(unsigned short)g2 & (unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)g1 & 7)])) {
        a0[0]--;
    } else {
        /* -17556 makes the divisor negative, and | 1 keeps it nonzero. */
        g4 = (short)(short)((short)(short)g0 % (short)((short)((short)(short)g2 | (short)(-17556)) | 1));
    }
    b2 = (unsigned short)g5 != 0 && (unsigned short)g1 != 0;
    g5 ^= (unsigned short)(unsigned short)a1[6];
    /* The comparison is 0 or 1, so at most bit 0 of g5 is set. */
    g5 |= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)57520u / (unsigned short)((unsigned short)g2 | 1)) != (unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 & (unsigned short)(unsigned short)a1[(unsigned char)(245 & 7)]));
    b1 = (unsigned char)g3 != 0 && (unsigned char)g2 != 0;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
