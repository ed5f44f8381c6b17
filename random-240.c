/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:2 g3:1 g4:2 g5:1 a0:8 a1:8 bits:1 */
unsigned char g0 = 191;
unsigned char g1 = 83;
unsigned short g2;
signed char g3 = (-127 - 1);
unsigned short g4 = 53444u;
unsigned char g5;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
/* f0 may set a1[1] and always masks a0[1]. It returns g0 unchanged. */
unsigned short f0(unsigned char p0)
{
    unsigned char i1, i2, i3;
    /* Only g4's low byte is compared. At the initial 53444 that byte reads -60, which is above
       -95. main calls f0 only while g4 still holds that value, so the first branch runs. */
    if ((signed char)((signed char)(-95) < (signed char)(signed char)g4)) {
        /* Shifting a byte left by 7 keeps only bit 0 of g1 - g3, so a1[1] becomes 0 or 128. With
           the initial values, 83 - 128 = -45 is odd, giving 128. */
        a1[1] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 - (unsigned char)(unsigned char)g3) << 7);
    } else {
        p0 ^= (unsigned char)(unsigned char)-(unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)g2 & 7)] % (unsigned char)(237 | 1));
    }
    /* != yields 0 or 1, so a0[1] keeps at most bit 0. */
    a0[1] &= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)a1[4] & (signed char)(signed char)g1) != (signed char)(signed char)((signed char)(signed char)p0 - (signed char)(signed char)a1[(unsigned char)(43 & 7)]));
    return (unsigned short)(unsigned short)g0;
}
signed char f1(unsigned short p0, signed char p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    /* 246 & 7 is 6. 27988 has bits above the low byte, so XOR with a byte is never zero and only
       the first branch runs. */
    if ((unsigned short)((unsigned short)27988u ^ (unsigned short)(unsigned short)a1[(unsigned char)(246 & 7)])) {
        p0 = (unsigned short)(unsigned short)~(unsigned short)(unsigned short)((unsigned short)20655u * (unsigned char)(unsigned short)a1[(unsigned char)((unsigned char)g0 & 7)]);
    } else {
        p2 ^= (unsigned short)(unsigned short)((unsigned short)((unsigned short)(unsigned short)g5 << 7) ? (unsigned short)((unsigned short)19770u ^ (unsigned short)(unsigned short)p1) : (unsigned short)((unsigned short)g4 ? 40698u : (unsigned short)p0));
    }
    /* !10719u is 0, so g0 ^ 5500 is what gets ORed into p0. */
    p0 |= (unsigned short)(unsigned short)((unsigned short)(unsigned short)!10719u + (unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 ^ (unsigned short)5500u));
    /* !17719u is 0, so p2 is unchanged. */
    p2 -= (unsigned short)(unsigned short)((unsigned short)(unsigned short)p1 * (unsigned char)(unsigned short)!17719u);
    /* Returns the complement of p2's low byte, so f1's result depends only on p2, which main
       passes as g4 >> 3. */
    return (signed char)(signed char)~(signed char)(signed char)p2;
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* g3 = -128 converts to 65408, which keeps only bit 7 of a1[0]; the index is 128 & 7 = 0. g2
       is therefore a1[1] plus 0 or 128. */
    g2 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)a1[1] + (unsigned short)(unsigned short)((unsigned short)(unsigned short)g3 & (unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)g3 & 7)]));
    /* << 0 leaves the value unchanged, so the test is a1[2] != 0. */
    if ((unsigned short)((unsigned short)(unsigned short)a1[2] << 0)) {
        g4 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g4 - (unsigned short)(unsigned short)g5) / (unsigned short)((unsigned short)a1[(unsigned char)((unsigned char)g1 & 7)] | 1));
    } else {
        /* With g0 still 191, 223 / (191 | 1) is 1. */
        a0[3] = (signed char)f0((unsigned char)(unsigned char)((unsigned char)223 / (unsigned char)((unsigned char)g0 | 1)));
    }
    /* A value is never less than itself, so b0 is 0. */
    b0 = (unsigned char)g1 < (unsigned char)g1;
    for (i1 = 0; i1 < 2; i1++) {
        /* -0 is 0 and -1 narrows to 255, so the second pass sets every bit of a1[6]. */
        a1[6] |= (unsigned char)(unsigned char)-(unsigned char)(unsigned char)i1;
    }
    g0 = (unsigned char)f1((unsigned short)(unsigned short)((unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)g4 & 7)] / (unsigned short)((unsigned short)g0 | 1)), (signed char)(signed char)g0, (unsigned short)(unsigned short)((unsigned short)(unsigned short)g4 >> 3));
    /* The negation is zero only when g0 is zero. */
    if ((unsigned short)-(unsigned short)(unsigned short)g0) {
        a1[7]++;
    } else {
        if ((short)((short)(short)g2 >= (short)(short)g1)) {
            a0[3] = (signed char)(signed char)a0[0];
        } else {
            a0[7] &= (signed char)(signed char)((signed char)(signed char)((signed char)a0[(unsigned char)((unsigned char)g5 & 7)] ? (signed char)a1[3] : (98)) & (signed char)(signed char)((signed char)(signed char)a1[3] & (signed char)(signed char)g2));
        }
    }
    g1 = (unsigned char)(b2 ? g1 : g3);
    if ((short)a0[0]) {
        for (i2 = 0; i2 < 5; i2++) {
            /* -(-32) is 32, and each of the five passes stores it. */
            g3 = (signed char)(signed char)-(signed char)(-32);
        }
    } else {
        if ((short)((short)(short)g3 ^ (short)(short)g0)) {
            /* 8127 >> 7 is 63. */
            g2 &= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)a0[2] << 1) - (unsigned short)(unsigned short)((unsigned short)8127u >> 7));
        } else {
            /* Subtracting g3 from itself clears it. */
            g3 -= (signed char)(signed char)g3;
        }
    }
    a0[0] = (signed char)(signed char)g2;
    /* b0 is still 0, so this adds 3 only when b2 is set. */
    g1 = (unsigned char)(g1 + b2 * 3 - b0);
    g1 += (unsigned char)220;
    /* g3 converts to unsigned short, so a negative g3 compares as 65408 or more. */
    b1 = (unsigned short)g4 >= (unsigned short)g3;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
