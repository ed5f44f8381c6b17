/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:2 g3:2 g4:1 g5:1 a0:8 a1:8 bits:1 */
unsigned char g0 = 167;
signed char g1;
short g2;
unsigned short g3;
signed char g4;
signed char g5 = (-67);
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
/* f0 returns g5 converted to unsigned short, so the initial -67 comes back as 65469. */
unsigned short f0(unsigned short p0, unsigned short p1)
{
    unsigned char i1, i2, i3;
    p0 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)g1 / (unsigned short)((unsigned short)((unsigned short)(unsigned short)g5 & (unsigned short)(unsigned short)g0) | 1));
    return (unsigned short)(unsigned short)g5;
}
unsigned char f1(unsigned short p0, unsigned short p1, short p2)
{
    unsigned char i1, i2, i3;
    /* 16790 is nonzero, so the divisor is always a1[4] | 1. */
    g2 |= (short)(short)((short)(short)p2 / (short)((short)((16790) ? (short)a1[4] : (short)g5) | 1));
    /* The sum is narrowed to a byte and shifted left by 4, which moves its low nibble into the
       high nibble. With the a1 element at 0, -43 becomes 213. 213 << 4 is 3408, and its low byte,
       80, is XORed into a0[3]. */
    a0[3] ^= (signed char)(signed char)((unsigned char)(signed char)((signed char)(signed char)a1[(unsigned char)((unsigned char)g2 & 7)] + (signed char)(-43)) << 4);
    /* 64780 | 1 is 64781, so the quotient is 0 or 1, and >> 5 turns either into 0. g3 is always
       cleared. */
    g3 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)p2 / (unsigned short)(64780u | 1)) >> 5);
    /* In the call from main, p1 is 55753 & 21749 = 20673, whose low byte 193 exceeds 144. The
       first term is therefore 0, and the result is the low byte of g2 - p0. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)144 / (unsigned char)((unsigned char)p1 | 1)) - (unsigned char)(unsigned char)((unsigned char)(unsigned char)p0 - (unsigned char)(unsigned char)g2));
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* g4 has no initializer, so three decrements take it from 0 to -3. */
    for (i1 = 0; i1 < 3; i1++) {
        g4--;
    }
    /* ~13 is -14. */
    a0[5] = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g3 - (signed char)(signed char)g4) * (signed char)(signed char)~(signed char)(13));
    b0 = 1;
    /* g5 is nonzero, so p2 is g1. */
    g3 = (unsigned short)f1((unsigned short)(unsigned short)((unsigned short)(unsigned short)g3 - (unsigned short)(unsigned short)g2), (unsigned short)(unsigned short)((unsigned short)55753u & (unsigned short)21749u), (short)(short)((short)g5 ? (short)g1 : (short)g5));
    b1 = 1;
    /* ~49 narrows to 206, and negating 206 narrows to 50. */
    g0 = (unsigned char)(unsigned char)-(unsigned char)(unsigned char)~(unsigned char)49;
    /* g3 holds f1's byte result, at most 255, while g5 converts to 65469, so b1 is 1. */
    b1 = (unsigned short)g3 <= (unsigned short)g5;
    for (i1 = 0; i1 < 5; i1++) {
        /* !(-94) is 0 and ~0 is -1, so all five passes store -1. */
        a1[4] = (signed char)(signed char)~(signed char)(signed char)!(-94);
    }
    for (i1 = 0; i1 < 2; i1++) {
        /* i1 | 1 is 1 for both values of i1, so the remainder is 0 and only the else branch runs. */
        if ((unsigned short)((unsigned short)44972u % (unsigned short)((unsigned short)i1 | 1))) {
            g2 &= (short)(short)((short)(short)((short)(short)i1 ^ (short)(short)g1) / (short)((short)((short)(short)g2 & (short)(short)g0) | 1));
        } else {
            g3 |= (unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)g1 & 7)];
        }
    }
    /* 74 >> 2 is 18. */
    g0 = (unsigned char)(unsigned char)((unsigned char)74 >> 2);
    if ((signed char)g1) {
        a1[2] = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g5 >> 6) / (signed char)((40) | 1));
    } else {
        /* -(-11878) is 11878. */
        g2 = (short)(short)((short)(short)((short)(short)g1 | (short)(short)g2) ^ (short)(short)-(short)(-11878));
    }
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
