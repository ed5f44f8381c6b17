/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:2 g3:2 g4:1 g5:2 a0:8 a1:8 bits:1 */
signed char g0;
short g1 = (-23748);
short g2;
short g3;
signed char g4 = (-26);
unsigned short g5;
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(unsigned char p0)
{
    unsigned char i1, i2, i3;
    /* The divisor g3 | 1 is odd and never zero; the remainder is 0 only when it is 1, -1, 5 or -5,
       e.g. g3 = 0. */
    if ((signed char)((signed char)(5) % (signed char)((signed char)g3 | 1))) {
        /* 6910 >> 6 is 107, and !107 is 0, so g1 is left unchanged. */
        g1 |= (short)(short)!(short)((short)(6910) >> 6);
    } else {
        /* Same as subtracting g4 from a1[7], wrapped to a signed char. */
        a1[7] += (signed char)(signed char)-(signed char)(signed char)g4;
    }
    g0 |= (signed char)(signed char)((signed char)(24) & (signed char)(signed char)((signed char)(signed char)a0[6] % (signed char)((signed char)g5 | 1)));
    return (short)(7934);
}
short f1(short p0, short p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    g0 -= (signed char)(signed char)((unsigned char)(signed char)-(signed char)(signed char)g3 << 4);
    return (short)(short)((short)(short)((short)(short)a1[3] ^ (short)(short)g5) >> 1);
}
void main(void)
{
    unsigned char i1, i2, i3;
    a1[7] &= (signed char)(signed char)((signed char)(signed char)a0[5] & (signed char)(signed char)((signed char)(93) | (signed char)(signed char)g5));
    b3 = b2 && !b0;
    /* g4 is a signed char, so 10617 >= g4 is always 1. */
    g3 = (short)f1((short)(short)((short)(10617) >= (short)(short)g4), (short)(short)((short)(short)g0 | (short)(short)g2), (unsigned short)(unsigned short)((unsigned short)(unsigned short)g4 >> 0));
    b1 = b3 && b2;
    /* 74 ^ -98 is -44, so a1[5] grows by 44. */
    a1[5] += (signed char)(signed char)-(signed char)(signed char)((signed char)(74) ^ (signed char)(-98));
    /* A value always equals itself, so b2 becomes 1 and the b2 test just below keeps g0 as it is. */
    b2 = (short)g2 == (short)g2;
    a0[1] = (signed char)f1((short)(short)((short)(short)g5 != (short)(short)a0[(unsigned char)((unsigned char)g3 & 7)]), (short)(short)((short)(15510) / (short)((-28643) | 1)), (unsigned short)(unsigned short)((unsigned short)(unsigned short)g3 - (unsigned short)(unsigned short)g3));
    g0 = (signed char)(b2 ? g0 : g5);
    if ((unsigned short)-(unsigned short)(unsigned short)g1) {
        g3 ^= (short)(short)g2;
    } else {
        g4 = (signed char)f0((unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 << 4));
    }
    for (i1 = 0; i1 < 1; i1++) {
        a0[2] = (signed char)(signed char)g4;
    }
    if (b3) g0 = (signed char)(g0 + 3); else g0 = (signed char)(g0 ^ 5);
    if ((unsigned short)g1) {
        g2 = (short)(short)((short)(short)-(short)(short)g5 ^ (short)(short)((short)(short)g1 >> 2));
    } else {
        /* Inside this branch g1 is 0, so the test reads g2. */
        if ((unsigned short)((unsigned short)g1 ? (unsigned short)g0 : (unsigned short)g2)) {
            /* ~(-x) equals x - 1, so g2 drops by a1[4] - 1. */
            g2 -= (short)(short)~(short)(short)-(short)(short)a1[(unsigned char)(4 & 7)];
        } else {
            g0 = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g4 % (signed char)((signed char)g2 | 1)) % (signed char)((signed char)((signed char)g4 ? (signed char)g3 : (-43)) | 1));
        }
    }
    g4 = (signed char)(g4 + b3 * 3 - b2);
    /* !g3 | 1 is 1 either way, so g2 becomes g1 + a0[1]. */
    g2 = (short)(short)((short)(short)((short)(short)g1 + (short)(short)a0[1]) / (short)((short)!(short)g3 | 1));
    /* b3 is forced to 1, so bit 3 of bits is set. */
    b3 = 1;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
