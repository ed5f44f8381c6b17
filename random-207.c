/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:1 g3:2 g4:1 g5:2 a0:8 a1:8 bits:1 */
signed char g0 = (-63);
signed char g1 = (38);
unsigned char g2;
unsigned short g3 = 50863u;
signed char g4 = (-31);
short g5;
unsigned char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
signed char f0(unsigned char p0, unsigned short p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    /* ~107 is -108, which is nonzero, so g3 is always the global that gets updated. */
    if ((signed char)~(signed char)(107)) {
        /* g5 >> 4 modulo ((g1 << 1) OR 1); the OR keeps the divisor odd and nonzero. */
        g3 += (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g5 >> 4) % (unsigned short)((unsigned short)((unsigned short)(unsigned short)g1 << 1) | 1));
    } else {
        p2 &= (unsigned short)(unsigned short)~(unsigned short)(unsigned short)((unsigned short)24292u / (unsigned short)((unsigned short)a1[(unsigned char)((unsigned char)p0 & 7)] | 1));
    }
    /* The p2 branch above never runs, so g5 drops by the p2 it was called with. */
    g5 -= (short)(short)p2;
    return (signed char)(signed char)p0;
}
short f1(unsigned char p0, signed char p1)
{
    unsigned char i1, i2, i3;
    /* ~15374 is -15375, which truncates to 50161 and is nonzero, so a0[3] always gains the bits of
       26. */
    if ((unsigned short)~(unsigned short)15374u) {
        a0[3] |= (unsigned char)26;
    } else {
        g1 = (signed char)(signed char)((signed char)(signed char)~(signed char)(signed char)g4 & (signed char)(signed char)g3);
    }
    /* A negative p1 becomes 65536 + p1 before << 7, and the short cast keeps only the low 16 bits. */
    return (short)(short)((short)(short)((short)(short)g1 >> 2) + (short)(short)((unsigned short)(short)p1 << 7));
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* The second argument is -79 - 22 = -101. */
    a0[0] = (unsigned char)f1((unsigned char)170, (signed char)(signed char)((signed char)(-79) - (signed char)(22)));
    b0 = b0 && b2;
    g5++;
    /* When b0 is clear, g0 is sign-extended; for example -63 becomes 65473. */
    g3 = (unsigned short)(b0 ? g3 : g0);
    g4 = (signed char)(signed char)((signed char)(signed char)~(signed char)(signed char)a1[(unsigned char)((unsigned char)g0 & 7)] % (signed char)((signed char)((signed char)(signed char)g3 / (signed char)((signed char)g5 | 1)) | 1));
    b3 = !b2;
    /* g5 << 7 truncated to 16 bits is zero only when the low nine bits of g5 are zero. */
    if ((unsigned short)((unsigned short)(unsigned short)g5 << 7)) {
        for (i2 = 0; i2 < 2; i2++) {
            /* Two passes, and each one feeds the new g2 into the next. */
            g2 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 + (unsigned char)(unsigned char)g0) * (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 | (unsigned char)(unsigned char)g2));
        }
    } else {
        /* The comparison stores 0 or 1 in g1. */
        g1 = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)a1[(unsigned char)((unsigned char)g0 & 7)] >> 5) > (signed char)(signed char)((unsigned char)(signed char)a0[1] << 1));
    }
    g1 = (signed char)(b1 ? g1 : g4);
    g5 = (short)(short)~(short)(short)g2;
    /* b1 * 3 - b1 equals 2 * b1, so g0 goes up by 2 when b1 is set. */
    g0 = (signed char)(g0 + b1 * 3 - b1);
    g5 = (short)f0((unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 / (unsigned char)((unsigned char)g3 | 1)), (unsigned short)(unsigned short)-(unsigned short)(unsigned short)a0[4], (unsigned short)(unsigned short)((unsigned short)(unsigned short)g3 << 0));
    g1 = (signed char)(g1 + b0 * 3 - b2);
    /* -(unsigned char)107 is 149 once it is truncated to unsigned char. */
    a0[5] = (unsigned char)f1((unsigned char)(unsigned char)-(unsigned char)107, (signed char)(signed char)g2);
    b0 = (unsigned char)g2 != 0 && (unsigned char)g1 != 0;
    /* The negated unsigned value is zero only when g4 is zero. */
    if ((unsigned short)-(unsigned short)(unsigned short)g4) {
        for (i2 = 0; i2 < 1; i2++) {
            /* Runs once; both divisors are ORed with 1, so neither can be zero. */
            a0[4] += (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 % (unsigned char)((unsigned char)g5 | 1)) * (unsigned char)(unsigned char)((unsigned char)204 / (unsigned char)((unsigned char)g1 | 1)));
        }
    } else {
        g5 ^= (short)(short)((short)(short)((short)(short)g4 + (short)(short)g1) > (short)(short)g4);
    }
    /* b3 is set when b1 is set or when b3 was clear before. */
    b3 = b1 || !b3;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
