/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:1 g3:1 g4:2 g5:1 a0:8 a1:8 bits:1 */
short g0 = (-130);
signed char g1;
signed char g2;
unsigned char g3;
short g4 = (3364);
unsigned char g5 = 34;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
/* f0 always returns 58221. Its assignments to p2 stay in the local copy. */
unsigned short f0(short p0, unsigned short p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    /* At startup g5 is 34, so the test is nonzero and p2 takes g4 - g0. */
    p2 |= (unsigned short)(unsigned short)((unsigned short)((unsigned short)(unsigned short)g5 | (unsigned short)(unsigned short)g3) ? (unsigned short)((unsigned short)(unsigned short)g4 - (unsigned short)(unsigned short)g0) : (unsigned short)((unsigned short)18017u - (unsigned short)(unsigned short)g2));
    if ((signed char)((signed char)(signed char)p0 ^ (signed char)(signed char)g3)) {
        p2 = (unsigned short)(unsigned short)g1;
    } else {
        /* 84 & 7 selects a0[4]. The comparison is 0 or 1, and | 1 makes the divisor 1, so the
           remainder is 0 and a0[1] is unchanged. */
        a0[1] += (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)a0[(unsigned char)(84 & 7)] - (signed char)(signed char)p2) % (signed char)((signed char)((signed char)(signed char)a0[5] > (signed char)(signed char)g3) | 1));
    }
    if ((unsigned char)p1) {
        /* The index is read from a1[4] and masked to 0 to 7. The comparison g3 >= p1 adds 0 or 1
           through the OR. */
        g0 -= (short)(short)((short)(short)a1[(unsigned char)((unsigned char)a1[4] & 7)] | (short)(short)((short)(short)g3 >= (short)(short)p1));
    } else {
        /* p2 >> 6 is cut to signed char before a0[g3 & 7] is added. */
        a0[6] = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)p2 >> 6) + (signed char)(signed char)a0[(unsigned char)((unsigned char)g3 & 7)]);
    }
    return (unsigned short)58221u;
}
unsigned char f1(unsigned char p0)
{
    unsigned char i1, i2, i3;
    /* The inequality adds 0 or 1 to a1[7]. */
    a1[7] += (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 & (unsigned char)219) != (unsigned char)(unsigned char)((unsigned char)187 - (unsigned char)(unsigned char)g3));
    a0[2] ^= (signed char)(signed char)g2;
    /* !35 is 0, so f1 returns 210 + g3 mod 256. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)!35 | (unsigned char)(unsigned char)((unsigned char)210 + (unsigned char)(unsigned char)g3));
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* -65 is ~64, so this clears bit 6 of g1. */
    g1 &= (signed char)(-65);
    b3 = 0;
    /* g4 << 5 is done in unsigned short, then subtracted. */
    g4 |= (short)(short)((short)(short)((short)(short)g3 ^ (short)(short)g2) - (short)(short)((unsigned short)(short)g4 << 5));
    /* g2 gains 3 when b2 is set and loses 1 when b0 is set. */
    g2 = (signed char)(g2 + b2 * 3 - b0);
    /* The divisor a0[3] | 1 is odd and never zero. */
    g2 |= (signed char)(signed char)((signed char)(signed char)((signed char)(19) * (signed char)(signed char)g2) % (signed char)((signed char)a0[3] | 1));
    g0 = (short)(g0 + b1 * 3 - b0);
    /* With g3 at 0, f1 returns 210, which is stored as -46 in signed char. */
    g2 = (signed char)f1((unsigned char)(unsigned char)g0);
    g1 -= (signed char)(signed char)((signed char)(signed char)a0[(unsigned char)((unsigned char)g1 & 7)] ^ (signed char)(signed char)g4);
    /* g0 keeps its value when b2 is set and takes g5 otherwise. */
    g0 = (short)(b2 ? g0 : g5);
    /* 30145 is nonzero, so f0 is always called and the loop arm never runs. */
    if (30145u) {
        /* g2 < g2 is always 0. f0 returns 58221, whose low byte is 109, so a1[1] becomes 109. */
        a1[1] = (unsigned char)f0((short)(short)((short)g2 ? (short)g2 : (-7460)), (unsigned short)(unsigned short)g3, (unsigned short)(unsigned short)((unsigned short)(unsigned short)g2 < (unsigned short)(unsigned short)g2));
    } else {
        for (i2 = 0; i2 < 5; i2++) {
            a1[4] = (unsigned char)43;
        }
    }
    /* The condition is nonzero when g1, sign-extended, differs from g3. */
    if ((short)((short)(short)g1 - (short)(short)g3)) {
        if ((unsigned char)((unsigned char)(unsigned char)g1 & (unsigned char)243)) {
            g0 = (short)(short)g5;
        } else {
            /* The inner index a1[g3 & 7] is masked again with & 7 before it selects the outer
               element. */
            a1[2] += (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)a1[(unsigned char)((unsigned char)g3 & 7)] & 7)] >> 5) | (unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 < (unsigned char)(unsigned char)g2));
        }
    } else {
        a1[7] |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 << 6) - (unsigned char)(unsigned char)-(unsigned char)(unsigned char)g4);
    }
    g2 = (signed char)(g2 + b3 * 3 - b2);
    a1[7] = (unsigned char)112;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
