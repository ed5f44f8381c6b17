/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:2 g3:2 g4:2 g5:2 a0:8 a1:8 bits:1 */
signed char g0;
signed char g1 = (-45);
short g2 = (17765);
unsigned short g3;
short g4 = (-22682);
short g5 = (7587);
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned char f0(unsigned char p0)
{
    unsigned char i1, i2, i3;
    if ((unsigned short)((unsigned short)(unsigned short)a0[2] ^ (unsigned short)(unsigned short)g3)) {
        /* The low three bits of g0 and of g1 select the a1 and a0 entries. */
        g3 -= (unsigned short)(unsigned short)((unsigned short)(unsigned short)p0 | (unsigned short)(unsigned short)((unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)g0 & 7)] - (unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)g1 & 7)]));
    } else {
        /* 179 & 7 is 3 and 156 & 7 is 4. */
        g1 += (signed char)(signed char)-(signed char)(signed char)((signed char)(signed char)a0[(unsigned char)(179 & 7)] ^ (signed char)(signed char)a1[(unsigned char)(156 & 7)]);
    }
    g1 -= (signed char)(signed char)((signed char)(signed char)g1 | (signed char)(-78));
    /* g4 stays -22682 and is never zero, so this XORs g3 with g3 XOR -g3, which leaves the
       negation of g3 modulo 65536. */
    g3 ^= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)g4 ? (unsigned short)g3 : 11924u) ^ (unsigned short)(unsigned short)-(unsigned short)(unsigned short)g3);
    /* The low byte of -22682 is 102, and 102 ^ 6 = 96, so f0 always returns 96. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 ^ (unsigned char)6);
}
unsigned short f1(signed char p0, signed char p1)
{
    unsigned char i1, i2, i3;
    /* g0 | 1 keeps the divisor nonzero; the quotient is halved before the XOR. */
    g3 ^= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)46983u / (unsigned short)((unsigned short)g0 | 1)) >> 1);
    /* 44 & 7 selects a0[4]. */
    return (unsigned short)(unsigned short)~(unsigned short)(unsigned short)((unsigned short)41749u | (unsigned short)(unsigned short)a0[(unsigned char)(44 & 7)]);
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* Signed-char quotient; a0 | 1 keeps the divisor nonzero. */
    if ((signed char)((signed char)(signed char)g2 / (signed char)((signed char)a0[(unsigned char)((unsigned char)g5 & 7)] | 1))) {
        if ((unsigned char)g2) {
            g2 |= (short)(short)~(short)(short)((short)(-21320) % (short)((short)g5 | 1));
        } else {
            g5 &= (short)(short)((unsigned short)(short)((short)(short)g4 / (short)((short)g1 | 1)) << 4);
        }
    } else {
        /* 102 >> 2 is 25; the OR with 1 keeps the modulus nonzero. */
        a1[3] |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)102 >> 2) % (unsigned char)((unsigned char)((unsigned char)(unsigned char)a0[6] * (unsigned char)(unsigned char)g5) | 1));
    }
    a1[5] -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 >> 7) % (unsigned char)((unsigned char)a1[(unsigned char)((unsigned char)g3 & 7)] | 1));
    /* A value is always <= itself, so b3 becomes 1. */
    b3 = (short)g4 <= (short)g4;
    a1[0] -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)g1 ? (unsigned char)a0[(unsigned char)((unsigned char)g5 & 7)] : 138) <= (unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 - (unsigned char)(unsigned char)g3));
    /* b0 && !b0 is always 0. */
    b0 = b0 && !b0;
    g5 = (short)(7192);
    /* 61 is nonzero, so the low byte of g0 is passed; f0 returns 96, so g3 becomes 96. */
    g3 = (unsigned short)f0((unsigned char)(unsigned char)(61 ? (unsigned char)g0 : 30));
    a0[4] = (signed char)(signed char)((signed char)(signed char)a0[(unsigned char)((unsigned char)g0 & 7)] / (signed char)((signed char)((signed char)(signed char)a1[4] / (signed char)((signed char)g5 | 1)) | 1));
    /* b0 was cleared above, so b0 takes the value of b2. */
    b0 = b0 || b2;
    if ((short)!(short)g1) {
        /* g3 is 96 here, and 96 + 50743 = 50839 is nonzero, so g5 is set to 5668. */
        if ((unsigned short)((unsigned short)(unsigned short)g3 + (unsigned short)50743u)) {
            g5 = (short)(5668);
        } else {
            g5 -= (short)(short)((unsigned short)(short)((short)(short)g1 >> 4) << 2);
        }
    } else {
        g5 -= (short)(short)!(short)a1[2];
    }
    /* g1 + !g1 is g1 when g1 is nonzero and 1 when it is 0. */
    a1[7] &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 + (unsigned char)(unsigned char)!(unsigned char)g1);
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
