/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:2 g3:1 g4:2 g5:1 a0:8 a1:8 bits:1 */
short g0 = (3377);
short g1;
short g2 = (-2652);
unsigned char g3;
unsigned short g4 = 45635u;
unsigned char g5 = 181;
unsigned char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
/* f0 increments g0 and sets g3 from the negated low byte of g2. Bit 0 of g3 is also set when p0's
   low byte is at most 17. It returns the low byte of g0 + g1. */
unsigned char f0(signed char p0, unsigned char p1)
{
    unsigned char i1, i2, i3;
    g0++;
    g3 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)-(unsigned char)(unsigned char)g2 | (unsigned char)(unsigned char)((unsigned char)(unsigned char)p0 <= (unsigned char)17));
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 + (unsigned char)(unsigned char)g1);
}
/* f1 runs f0, stores f0's byte result in g0 and forces g5 to 151. It returns g0 % (g3 | 1) times
   p1 plus an a1 element. */
short f1(short p0, short p1)
{
    unsigned char i1, i2, i3;
    /* The first argument is a comparison, 0 or 1, so f0 always sets bit 0 of g3. */
    g0 = (short)f0((signed char)(signed char)((signed char)(signed char)g4 <= (signed char)(signed char)g3), (unsigned char)(unsigned char)a1[6]);
    /* -10155 is negative, so the OR sets p1's high bits, and >> 0 changes nothing. */
    p1 |= (short)(short)((short)(short)((short)(short)g5 | (short)(-10155)) >> 0);
    g5 = (unsigned char)151;
    return (short)(short)((short)(short)((short)(short)g0 % (short)((short)g3 | 1)) * (short)(short)((short)(short)p1 + (short)(short)a1[(unsigned char)((unsigned char)g2 & 7)]));
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* (-32) | 1 is -31. With g1 still zero the dividend is 77, and 77 / -31 is -2, so a1[6] rises
       by 2. */
    a1[6] -= (signed char)(signed char)((signed char)(signed char)((signed char)g1 ? (signed char)a0[(unsigned char)((unsigned char)g4 & 7)] : (77)) / (signed char)((-32) | 1));
    g0 = (short)(short)g1;
    /* 176 & 7 is 0, so the a0 index is a1[0] & 7. */
    if ((short)((short)(short)a1[7] | (short)(short)a0[(unsigned char)((unsigned char)a1[(unsigned char)(176 & 7)] & 7)])) {
        /* g0 - g0 is 0, so only the else branch runs. */
        if ((unsigned short)((unsigned short)(unsigned short)g0 - (unsigned short)(unsigned short)g0)) {
            a0[2] = (unsigned char)(unsigned char)-(unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 << 2);
        } else {
            /* -80 - 19 is -99, and ORing the divisor with 1 keeps it nonzero. */
            a1[7] = (signed char)(signed char)((signed char)(signed char)((signed char)(-80) - (signed char)(19)) / (signed char)((signed char)((signed char)(signed char)a1[(unsigned char)((unsigned char)g2 & 7)] - (signed char)(signed char)g0) | 1));
        }
    } else {
        a0[5]--;
    }
    /* A nonzero g1 picks g3, otherwise 45836. The a1 index is nested, and each level is masked
       with 7. */
    g4 &= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)g1 ? (unsigned short)g3 : 45836u) | (unsigned short)(unsigned short)((unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)a1[(unsigned char)((unsigned char)g0 & 7)] & 7)] >> 5));
    if (b2) g2 = (short)(g2 + 3); else g2 = (short)(g2 ^ 5);
    /* The cast to short keeps 16 bits of the shifted value, so the test is zero only when g4's low
       14 bits are zero. */
    if ((short)((unsigned short)(short)g4 << 2)) {
        if ((short)((short)g0 ? (short)g3 : (short)g1)) {
            g3 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 << 7) & (unsigned char)(unsigned char)((unsigned char)(unsigned char)a1[1] % (unsigned char)((unsigned char)g0 | 1)));
        } else {
            /* 27 & 7 is 3. */
            g5 -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)a1[(unsigned char)(27 & 7)] * (unsigned char)153) >> 3);
        }
    } else {
        for (i2 = 0; i2 < 5; i2++) {
            /* -828 is nonzero, so every pass stores g5 + g3. */
            g2 = (short)(short)((-828) ? (short)((short)(short)g5 + (short)(short)g3) : (short)((short)(short)g4 * (short)(short)g0));
        }
    }
    if ((unsigned char)((unsigned char)(unsigned char)g0 ^ (unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g4 & 7)])) {
        /* 247 & 7 is 7. */
        g1 += (short)(short)a1[(unsigned char)(247 & 7)];
    } else {
        /* -5370 & -2108 is -7420. g2 takes f1's result. */
        g2 = (short)f1((short)(short)((short)(-5370) & (short)(-2108)), (short)(short)g5);
    }
    g4 -= (unsigned short)(unsigned short)g3;
    /* g5 / (g5 | 1) is 1 only for odd g5, since an even g5 is divided by g5 + 1. g3 therefore
       gains bit 0 when g5 is odd or when g4's low byte is at least a1[0]. */
    g3 |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 >= (unsigned char)(unsigned char)a1[0]) | (unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 / (unsigned char)((unsigned char)g5 | 1)));
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
