/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:1 g3:1 g4:1 g5:1 a0:8 a1:8 bits:1 */
short g0;
short g1 = (22533);
signed char g2 = (30);
unsigned char g3;
unsigned char g4;
signed char g5;
unsigned char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
signed char f0(unsigned short p0, signed char p1)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 4; i1++) {
        /* The loop ORs into g3. With g3 and g5 both 0, the first pass makes g3 255, because ~0
           cast to unsigned char is 0xFF; later passes add 0. */
        g3 |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)~(unsigned char)(unsigned char)g3 + (unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 & (unsigned char)(unsigned char)g3));
    }
    for (i1 = 0; i1 < 5; i1++) {
        /* !g2 is 0 or 1, and shifting right by 1 gives 0, so p0 never changes. */
        p0 += (unsigned short)(unsigned short)((unsigned short)(unsigned short)!(unsigned short)g2 >> 1);
    }
    /* -8286 | 1 is -8285, and -9950 / -8285 truncates to 1. ORing 1 with the 0 or 1 of the
       comparison always gives 1, so g1 grows by 1. */
    g1 += (short)(short)((short)(short)((short)(short)g5 == (short)(short)g4) | (short)(short)((short)(-9950) / (short)((-8286) | 1)));
    /* ~57 is -58, which the function always returns. */
    return (signed char)(signed char)~(signed char)(signed char)((signed char)(57) >> 0);
}
unsigned char f1(short p0, short p1)
{
    unsigned char i1, i2, i3;
    /* The index is masked to 0 to 7 and the divisor is ORed with 1, so it is never zero. */
    p0 = (short)(short)((short)(short)!(short)p0 - (short)(short)((short)(-8843) / (short)((short)a1[(unsigned char)((unsigned char)g3 & 7)] | 1)));
    /* With g5 at 0, 222 & 122 is 90. */
    return (unsigned char)(unsigned char)((unsigned char)122 & (unsigned char)(unsigned char)((unsigned char)222 - (unsigned char)(unsigned char)g5));
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* ! gives 1 only when g4, taken as signed char, is -121; otherwise g2 keeps its value. */
    g2 |= (signed char)(signed char)!(signed char)((signed char)(-121) ^ (signed char)(signed char)g4);
    b1 = b0 || b1;
    /* 129 & 7 is 1, so this reads a0[1]. */
    g1 -= (short)(short)((short)((short)(short)g5 < (short)(short)g4) ? (short)a0[0] : (short)((short)a0[(unsigned char)(129 & 7)] ? (2199) : (short)g5));
    a0[1] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 | (unsigned char)(unsigned char)g0) >> 3);
    /* Cast to unsigned char, -115 becomes 141 before it is stored in the signed char. */
    g2 = (signed char)(signed char)((unsigned char)(-115) << 0);
    g5 &= (signed char)(signed char)((signed char)(signed char)((signed char)(-96) % (signed char)((signed char)g3 | 1)) / (signed char)((signed char)((signed char)(signed char)g3 + (signed char)(signed char)a0[5]) | 1));
    /* Negating 43499 in int and storing the result as unsigned short gives 22037; the second
       argument is 92. */
    a1[5] = (signed char)f0((unsigned short)(unsigned short)-(unsigned short)43499u, (signed char)(signed char)-(signed char)(-92));
    b0 = !b2;
    for (i1 = 0; i1 < 3; i1++) {
        /* !a1[i] is 0 or 1, so g0 is g2 or 0. Each pass overwrites g0, so only a1[2] decides. */
        g0 = (short)(short)((short)(short)g2 * (short)(short)!(short)a1[(unsigned char)((unsigned char)i1 & 7)]);
    }
    b3 = b0 && b1;
    /* g3 / (g3 | 1) is 1 only for odd g3: 255 / 255 is 1, 4 / 5 is 0 and 0 gives 0. */
    if ((unsigned short)((unsigned short)(unsigned short)g3 / (unsigned short)((unsigned short)g3 | 1))) {
        g0 -= (short)(short)((short)(3098) / (short)((short)((short)(short)g2 % (short)((short)a1[5] | 1)) | 1));
    } else {
        g0 = (short)f0((unsigned short)(unsigned short)a1[6], (signed char)(signed char)~(signed char)(signed char)g4);
    }
    b1 = (short)g0 != (short)g1;
    /* Packs b0 to b3 into bits 0 to 3, giving a value from 0 to 15. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    /* Spins forever, so main never returns. */
    for (;;) ;
}
