/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:2 g3:1 g4:2 g5:1 a0:8 a1:8 bits:1 */
signed char g0 = (-26);
short g1;
short g2;
unsigned char g3 = 49;
unsigned short g4 = 50646u;
unsigned char g5 = 83;
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(signed char p0, unsigned short p1, short p2)
{
    unsigned char i1, i2, i3;
    a1[0] -= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g2 >> 0) == (signed char)(signed char)((signed char)(signed char)g1 & (signed char)(signed char)g1));
    /* The quotient is 0, and the else branch runs, when a1[5] lies strictly between -(g5 | 1) and
       g5 | 1. */
    if ((short)((short)(short)a1[5] / (short)((short)g5 | 1))) {
        a1[4] += (signed char)(signed char)((signed char)(-27) == (signed char)(signed char)-(signed char)(signed char)a0[(unsigned char)((unsigned char)p1 & 7)]);
    } else {
        /* !p0 | 1 is 1, so the remainder is 0 and a1[5] is set to 0. */
        a1[5] = (signed char)(signed char)((signed char)(signed char)((signed char)(-56) + (signed char)(signed char)g5) % (signed char)((signed char)!(signed char)p0 | 1));
    }
    return (short)(short)((short)(short)g4 / (short)((short)((short)(short)p2 | (short)(short)g4) | 1));
}
signed char f1(unsigned short p0, signed char p1)
{
    unsigned char i1, i2, i3;
    p1 = (signed char)f0((signed char)(signed char)p1, (unsigned short)(unsigned short)g4, (short)(short)((short)(short)g4 >> 3));
    /* For example g3 = 49 gives 6. */
    return (signed char)(signed char)((signed char)(signed char)g3 >> 3);
}
void main(void)
{
    unsigned char i1, i2, i3;
    g5--;
    g0 = (signed char)(b3 ? g0 : g0);
    /* g0 is -26, nonzero, so the ternary gives 48, !48 is 0 and g0 is unchanged. */
    g0 -= (signed char)(signed char)!(signed char)((signed char)g0 ? (48) : (signed char)g2);
    g0--;
    for (i1 = 0; i1 < 4; i1++) {
        /* Each pass adds 0 or 1, so a1[2] grows by at most 4. */
        a1[2] += (signed char)(signed char)((signed char)(signed char)((signed char)g2 ? (signed char)a1[(unsigned char)((unsigned char)g4 & 7)] : (-121)) > (signed char)(signed char)g3);
    }
    g1 = (short)(g1 + b0 * 3 - b2);
    /* ~30183 is -30184; the divisor is kept odd. */
    g2 &= (short)(short)((short)(short)~(short)(30183) / (short)((short)((short)(-22781) + (short)(short)g4) | 1));
    /* 49874 ^ 39266 is 0x5BB0, nonzero, so f0 is called. */
    if ((unsigned short)((unsigned short)49874u ^ (unsigned short)39266u)) {
        /* 37 & 7 is 5, selecting a1[5]. */
        g3 = (unsigned char)f0((signed char)(signed char)g3, (unsigned short)(unsigned short)((unsigned short)(unsigned short)g2 | (unsigned short)(unsigned short)a1[(unsigned char)(37 & 7)]), (short)(short)((short)(short)g2 + (short)(short)g1));
    } else {
        g0 = (signed char)(signed char)((signed char)(signed char)g5 & (signed char)(signed char)~(signed char)(signed char)g0);
    }
    g0++;
    if (!b0) g4 = (unsigned short)(g4 + 3); else g4 = (unsigned short)(g4 ^ 5);
    /* f1 returns g3 >> 3, so g2 takes that value. */
    g2 = (short)f1((unsigned short)(unsigned short)-(unsigned short)(unsigned short)g2, (signed char)(signed char)g5);
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
