/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:2 g3:2 g4:1 g5:2 a0:8 a1:8 bits:1 */
unsigned char g0 = 126;
unsigned char g1 = 12;
unsigned short g2 = 40030u;
unsigned short g3 = 37131u;
signed char g4 = (71);
unsigned short g5 = 36179u;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(short p0, unsigned char p1, short p2)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 2; i1++) {
        /* The ! yields 1 only when g0 equals the low byte of g3. */
        p1 = (unsigned char)(unsigned char)!(unsigned char)((unsigned char)(unsigned char)g0 - (unsigned char)(unsigned char)g3);
    }
    /* Returns 1 only when g4 + g2, truncated to short, is zero. */
    return (short)(short)!(short)((short)(short)g4 + (short)(short)g2);
}
unsigned short f1(short p0)
{
    unsigned char i1, i2, i3;
    /* When g2's low byte is nonzero the divisor base is p0; otherwise it is a0[5]. The | 1 keeps
       the divisor nonzero. */
    a0[1] = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g5 + (signed char)(signed char)p0) % (signed char)((signed char)((signed char)g2 ? (signed char)p0 : (signed char)a0[5]) | 1));
    /* x & (x ^ y) equals x & ~y, so this clears the g0 bits that are set in g2's low byte. */
    g0 &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 ^ (unsigned char)(unsigned char)g2);
    /* 58374 | 1 is 58375, which is larger than 26708, so the quotient is 0 and only a0[7] ^ a0[0]
       remains. */
    return (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)26708u / (unsigned short)(58374u | 1)) | (unsigned short)(unsigned short)((unsigned short)(unsigned short)a0[7] ^ (unsigned short)(unsigned short)a0[0]));
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* With the initial values, g3's low byte 11 is nonzero, so g1 = 12 is chosen, and g1 is
       nonzero, so g4 = 71 is chosen. 12 | 71 = 79. */
    g4 = (signed char)(signed char)((signed char)(signed char)((signed char)g3 ? (signed char)g1 : (signed char)a0[(unsigned char)((unsigned char)g4 & 7)]) | (signed char)(signed char)((signed char)g1 ? (signed char)g4 : (signed char)g1));
    /* g2 = 40030 and g4 = 79 are both nonzero, so b3 = 1. */
    b3 = (unsigned short)g2 != 0 && (unsigned short)g4 != 0;
    /* -(g4 - g5) is g5 - g4 = 36100, and 37131 | 36100 gives 40207. */
    g3 |= (unsigned short)(unsigned short)-(unsigned short)(unsigned short)((unsigned short)(unsigned short)g4 - (unsigned short)(unsigned short)g5);
    for (i1 = 0; i1 < 2; i1++) {
        /* g3 & 7 is 7, and a1[7] is 0. The low byte of g3 is 15, which is at least 0, so each pass
           lowers g0 by 1, from 126 to 124. */
        g0 -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 >= (unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g3 & 7)]);
    }
    g0 = (unsigned char)(b3 ? g0 : g2);
    /* -48542 in 16 bits is 16994. 163 & 7 is 3, and a1[3] is zero, so ! gives 1 and the mask is
       16995. 40207 & 16995 = 3. */
    g3 &= (unsigned short)(unsigned short)((unsigned short)(unsigned short)-(unsigned short)48542u | (unsigned short)(unsigned short)!(unsigned short)a1[(unsigned char)(163 & 7)]);
    b2 = 0;
    /* In f0, g4 + g2 truncated to short is -25427, which is nonzero, so the call returns 0 and g4
       becomes 0. */
    g4 = (signed char)f0((short)(short)g3, (unsigned char)(unsigned char)((unsigned char)192 - (unsigned char)129), (short)(short)((short)(19330) >> 6));
    /* b3 is 1, so g5 becomes 36182. */
    if (b3) g5 = (unsigned short)(g5 + 3); else g5 = (unsigned short)(g5 ^ 5);
    g0 = (unsigned char)52;
    for (i1 = 0; i1 < 4; i1++) {
        /* (short)36182 is nonzero and the loop leaves g5 unchanged, so all four passes take the
           first branch. */
        if ((short)g5) {
            /* !99 is 0, so g0 is the negated byte of a0[i1] ^ g4. */
            g0 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)!99 - (unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)i1 & 7)] ^ (unsigned char)(unsigned char)g4));
        } else {
            g5 ^= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)56563u + (unsigned short)(unsigned short)g2) >> 0);
        }
    }
    g4 = (signed char)(b3 ? g4 : g3);
    /* 29367 % 3 is 0, so f1 receives 0. */
    g2 = (unsigned short)f1((short)(short)((short)(29367) % (short)((short)g3 | 1)));
    b2 = 0;
    /* Packs b0..b3 into bits 0..3 of bits. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
