/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:2 g3:1 g4:1 g5:1 a0:8 a1:8 bits:1 */
unsigned char g0;
signed char g1;
unsigned short g2 = 26581u;
unsigned char g3 = 209;
signed char g4 = (36);
unsigned char g5 = 68;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned short f0(unsigned char p0, unsigned short p1, signed char p2)
{
    unsigned char i1, i2, i3;
    /* !g2 is 1 only when g2 is 0. */
    if ((unsigned char)!(unsigned char)g2) {
        a1[0] |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 | (unsigned char)(unsigned char)g5) & (unsigned char)(unsigned char)g2);
    } else {
        /* ORing with 1 keeps the divisor nonzero even when both a0[7] and the selected a1 byte are
           0. */
        a1[5] |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)-(unsigned char)(unsigned char)g3 % (unsigned char)((unsigned char)((unsigned char)(unsigned char)a0[7] | (unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g1 & 7)]) | 1));
    }
    g3 |= (unsigned char)(unsigned char)g1;
    for (i1 = 0; i1 < 2; i1++) {
        p1 += (unsigned short)(unsigned short)g3;
    }
    /* The sum is (p2 sign-extended OR a1[1]) plus (58953 - g0), and it wraps modulo 65536. */
    return (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)p2 | (unsigned short)(unsigned short)a1[1]) + (unsigned short)(unsigned short)((unsigned short)58953u - (unsigned short)(unsigned short)g0));
}
unsigned short f1(short p0, unsigned char p1, signed char p2)
{
    unsigned char i1, i2, i3;
    /* Every call to f1 leaves g2 at 3415. */
    g2 = (unsigned short)3415u;
    /* (unsigned char)59930 is 26, and the comparison adds bit 0, so the result is always odd; p2 =
       85 gives 2210 | 1 = 2211, which is 163 as a byte. */
    return (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)p2 * (unsigned char)59930u) | (unsigned short)(unsigned short)((unsigned short)25736u > (unsigned short)8465u));
}
void main(void)
{
    unsigned char i1, i2, i3;
    g1++;
    g3 = (unsigned char)(b0 ? g3 : g1);
    a0[6] &= (signed char)(signed char)((signed char)(signed char)g2 & (signed char)(signed char)g1);
    /* (!g5 | 1) is always 1, so g5 becomes g1 when g1 is nonzero and the low byte of g2 otherwise. */
    g5 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)g1 ? (unsigned char)g1 : (unsigned char)g2) / (unsigned char)((unsigned char)!(unsigned char)g5 | 1));
    b1 = !b0;
    a1[7] = (unsigned char)f1((short)(short)((short)(-13321) ^ (short)(short)g1), (unsigned char)(unsigned char)a0[4], (signed char)(85));
    for (i1 = 0; i1 < 4; i1++) {
        /* When a0[0] is nonzero the test reads g0; otherwise it reads the a0 entry selected by the
           low three bits of g5. */
        if ((signed char)((signed char)a0[0] ? (signed char)g0 : (signed char)a0[(unsigned char)((unsigned char)g5 & 7)])) {
            g4 += (signed char)(signed char)~(signed char)(signed char)a1[1];
        } else {
            /* g4 | 1 keeps the divisor nonzero. */
            g0 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 / (unsigned char)((unsigned char)g4 | 1));
        }
    }
    /* b1 is !b0, so the adjustment is b2 * 3 - b1. */
    g5 = (unsigned char)(g5 + b2 * 3 - b1);
    /* An a1 byte of 0..255 plus 18236 is never zero, so f1 is always called here; g2 is still
       3415, so p2 = !g2 = 0 and g1 becomes 1. */
    if ((short)((short)(short)a1[(unsigned char)((unsigned char)a0[(unsigned char)((unsigned char)g3 & 7)] & 7)] - (short)(-18236))) {
        g1 = (signed char)f1((short)(short)-(short)(short)g3, (unsigned char)(unsigned char)g2, (signed char)(signed char)!(signed char)g2);
    } else {
        if ((unsigned short)g0) {
            a0[0] -= (signed char)(signed char)!(signed char)((signed char)g3 ? (signed char)a0[0] : (signed char)g0);
        } else {
            a1[4] |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)!(unsigned char)g5 / (unsigned char)(63 | 1));
        }
    }
    for (i1 = 0; i1 < 4; i1++) {
        /* The low byte of 3415 is 87, and 87 OR i1 is 87 for i1 = 0..3, so g1 ends as 1 | 87 = 87. */
        g1 |= (signed char)(signed char)((unsigned char)(signed char)((signed char)(signed char)g2 | (signed char)(signed char)i1) << 0);
    }
    /* -(unsigned char)16 passes 240; the third argument is 81 * g5 truncated to signed char. */
    g4 = (signed char)f0((unsigned char)(unsigned char)-(unsigned char)16, (unsigned short)(unsigned short)((unsigned short)(unsigned short)g1 | (unsigned short)58303u), (signed char)(signed char)((signed char)(81) * (signed char)(signed char)g5));
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
