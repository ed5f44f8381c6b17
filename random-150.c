/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:1 g3:1 g4:2 g5:2 a0:8 a1:8 bits:1 */
unsigned short g0 = 38416u;
short g1 = (25298);
signed char g2;
signed char g3 = (-57);
unsigned short g4;
short g5 = (16381);
unsigned char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(signed char p0, unsigned char p1)
{
    unsigned char i1, i2, i3;
    a0[4] &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 * (unsigned char)(unsigned char)p1) & (unsigned char)(unsigned char)p1);
    return (short)(short)((short)(short)((unsigned short)(2751) << 4) % (short)((short)((short)(-16431) | (short)(short)g2) | 1));
}
short f1(unsigned char p0)
{
    unsigned char i1, i2, i3;
    g3 = (signed char)f0((signed char)(signed char)((signed char)(signed char)g5 - (signed char)(-114)), (unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 | (unsigned char)(unsigned char)p0));
    /* Negation modulo 256 is zero only for zero, so a0[4] becomes 1 exactly when g2's low byte is
       0. */
    a0[4] = (unsigned char)(unsigned char)!(unsigned char)-(unsigned char)(unsigned char)g2;
    /* For example g1 = 25298 gives g1 >> 6 = 395, so g3 is scaled by 395. */
    return (short)(short)((short)(short)g3 * (short)(short)((short)(short)g1 >> 6));
}
void main(void)
{
    unsigned char i1, i2, i3;
    g1--;
    b3 = 0;
    a0[4] = (unsigned char)(unsigned char)((unsigned char)82 | (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 * (unsigned char)(unsigned char)g2));
    g0 = (unsigned short)(b0 ? g0 : g0);
    /* With the starting values g1 (now 25297) and g0 have low bytes 0xD1 and 0x10, whose product
       ends in 0x10, so this test is true. */
    if ((signed char)((signed char)(signed char)g1 * (signed char)(signed char)g0)) {
        g3 &= (signed char)(2);
    } else {
        g4--;
    }
    g3 = (signed char)(b1 ? g3 : g0);
    /* Multiplying by 64 in 8 bits keeps only the low two bits of g1 & g2, moved to bits 6 and 7. */
    g2 |= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g1 & (signed char)(signed char)g2) * (signed char)(64));
    /* 217 & 7 is 1, so a0[1] picks which a0 entry is added. */
    g3 += (signed char)(signed char)a0[(unsigned char)((unsigned char)a0[(unsigned char)(217 & 7)] & 7)];
    if ((signed char)((signed char)(signed char)a1[0] % (signed char)((signed char)a1[(unsigned char)((unsigned char)g2 & 7)] | 1))) {
        for (i2 = 0; i2 < 4; i2++) {
            /* The comparison is 0 or 1, so the divisor is 1 and each pass doubles g5; four passes
               multiply it by 16, wrapping to 16 bits. */
            g5 += (short)(short)((short)(short)g5 / (short)((short)((short)(short)a1[(unsigned char)((unsigned char)g1 & 7)] == (short)(short)g4) | 1));
        }
    } else {
        g4 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 / (unsigned short)((unsigned short)a0[1] | 1)) ^ (unsigned short)(unsigned short)g2);
    }
    g1 ^= (short)(short)!(short)((short)(short)g3 / (short)((short)g2 | 1));
    /* b0 && !b0 is false, so b3 is cleared. */
    b3 = b0 && !b0;
    if ((short)((short)a1[(unsigned char)((unsigned char)a0[5] & 7)] ? (short)g5 : (6054))) {
        /* (g3 - g3) | 1 is 1, so g1 is ANDed with the 0 or 1 from the comparison. */
        g1 &= (short)(short)((short)(short)((short)(short)g0 != (short)(short)g5) % (short)((short)((short)(short)g3 - (short)(short)g3) | 1));
    } else {
        g3 |= (signed char)(signed char)((signed char)(signed char)((signed char)g0 ? (-43) : (signed char)g3) > (signed char)(89));
    }
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
