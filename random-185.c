/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:1 g3:2 g4:2 g5:2 a0:8 a1:8 bits:1 */
unsigned char g0 = 123;
signed char g1;
signed char g2 = (-115);
unsigned short g3;
short g4;
short g5;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned short f0(signed char p0, short p1)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 2; i1++) {
        /* g5 | 1 is never zero. The same division result is ANDed into a0[6] on both passes. */
        a0[6] &= (signed char)(signed char)((signed char)(signed char)g3 / (signed char)((signed char)g5 | 1));
    }
    /* -34 is nonzero, so 12 is chosen. 89 | p1 | 12 is then ORed into g2. */
    g2 |= (signed char)(signed char)((signed char)(signed char)((signed char)(89) | (signed char)(signed char)p1) | (signed char)(signed char)((-34) ? (12) : (7)));
    /* Multiplies 27976 by the low byte of g0 and keeps the low 16 bits. */
    return (unsigned short)(unsigned short)((unsigned short)27976u * (unsigned char)(unsigned short)g0);
}
unsigned short f1(unsigned short p0, unsigned short p1)
{
    unsigned char i1, i2, i3;
    g5++;
    /* !~g4 is 1 only when every bit of g4 is set, that is when g4 is -1. */
    return (unsigned short)(unsigned short)!(unsigned short)~(unsigned short)(unsigned short)g4;
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* g2 = -115 is 141 as a byte. 141 << 5 = 4512, which cuts to the byte 160, or -96. With g5
       still 0, g1 becomes -96 - 13 = -109. */
    g1 += (signed char)(signed char)((signed char)(signed char)((unsigned char)(signed char)g2 << 5) - (signed char)(signed char)((signed char)(13) + (signed char)(signed char)g5));
    g3 = (unsigned short)(b1 ? g3 : g4);
    /* Only the low four bits of g3 survive the shift into the upper half of the byte. */
    if ((signed char)((unsigned char)(signed char)g3 << 4)) {
        /* !25097 is 0, so the inner else branch runs. */
        if ((unsigned short)!25097u) {
            a1[4] = (unsigned char)(unsigned char)g4;
        } else {
            g5 = (short)(short)!(short)~(short)(short)g1;
        }
    } else {
        /* 158 >> 1 is 79. With g2 = -115 the divisor is (212 * 141) cut to a byte, 196, ORed with
           1, giving 197. 79 % 197 leaves 79. */
        a1[3] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)158 >> 1) % (unsigned char)((unsigned char)((unsigned char)212 * (unsigned char)(unsigned char)g2) | 1));
    }
    b2 = (signed char)g2 != 0 && (signed char)g5 != 0;
    /* 133 & 7 selects a1[5]. Both comparisons give 0 or 1, so the outer != acts as their XOR. */
    g4 |= (short)(short)((short)(short)((short)(short)a1[(unsigned char)(133 & 7)] != (short)(19779)) != (short)(short)((short)(short)g4 == (short)(short)a1[0]));
    for (i1 = 0; i1 < 3; i1++) {
        a1[3] &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)i1 + (unsigned char)(unsigned char)g0) | (unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 | (unsigned char)(unsigned char)i1));
    }
    for (i1 = 0; i1 < 3; i1++) {
        /* The divisor is 15. Each of the three passes adds the complement of g5 / 15. */
        a0[2] += (signed char)(signed char)~(signed char)(signed char)((signed char)(signed char)g5 / (signed char)((15) | 1));
    }
    /* 19326 is nonzero, so the first argument is 38301. f1 bumps g5 before its 0-or-1 result
       replaces it. */
    g5 = (short)f1((unsigned short)(unsigned short)(19326u ? 38301u : (unsigned short)g1), (unsigned short)(unsigned short)!(unsigned short)g2);
    b3 = b1 && b0;
    if ((signed char)((signed char)(signed char)g1 >> 3)) {
        if ((signed char)((signed char)(signed char)g4 % (signed char)((signed char)g3 | 1))) {
            /* g0 >> 7 is its top bit, so g0 becomes 1 when that bit is clear and 0 when it is set. */
            g0 = (unsigned char)(unsigned char)!(unsigned char)((unsigned char)(unsigned char)g0 >> 7);
        } else {
            /* 81 & 7 selects a0[1]. g3 ends up 0 or 1 from the comparison. */
            g3 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)57511u / (unsigned short)((unsigned short)g3 | 1)) > (unsigned short)(unsigned short)((unsigned short)(unsigned short)a0[(unsigned char)(81 & 7)] % (unsigned short)(49132u | 1)));
        }
    } else {
        g2 = (signed char)f1((unsigned short)(unsigned short)((unsigned short)(unsigned short)g2 | (unsigned short)57833u), (unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 | (unsigned short)(unsigned short)g1));
    }
    /* Adds 3 when b0 is set and subtracts 1 when b1 is set. */
    g5 = (short)(g5 + b0 * 3 - b1);
    g4 = (short)(short)g0;
    b0 = 0;
    /* Packs b0..b3 into bits 0..3 of bits. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
