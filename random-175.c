/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:1 g3:1 g4:2 g5:1 a0:8 a1:8 bits:1 */
short g0 = (-28662);
signed char g1 = (-36);
unsigned char g2;
signed char g3;
unsigned short g4;
unsigned char g5 = 239;
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
signed char f0(unsigned short p0, unsigned short p1)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 1; i1++) {
        /* The loop runs exactly once, so a1[3] is set a single time to the product of the negated
           low byte of p0 and the low byte of g0, cut back to signed char. */
        a1[3] = (signed char)(signed char)((signed char)(signed char)-(signed char)(signed char)p0 * (signed char)(signed char)g0);
    }
    p0 += (unsigned short)57331u;
    return (signed char)(-112);
}
unsigned char f1(short p0)
{
    unsigned char i1, i2, i3;
    /* Masking g2 with 7 keeps the index in 0..7, so the read stays inside a1. Only the bits of g3
       that are left after the shift by 5 are ORed with that element. */
    a0[4] += (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g3 >> 5) | (signed char)(signed char)a1[(unsigned char)((unsigned char)g2 & 7)]);
    /* ORing the divisor with 1 makes it odd and nonzero, so this division can never divide by
       zero; a product of 0 becomes a divisor of 1. */
    g4 -= (unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 / (unsigned short)((unsigned short)((unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)p0 & 7)] * (unsigned char)(unsigned short)p0) | 1));
    g1 -= (signed char)(signed char)g5;
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 % (unsigned char)((unsigned char)a1[7] | 1)) % (unsigned char)((unsigned char)((unsigned char)(unsigned char)g2 | (unsigned char)(unsigned char)a1[4]) | 1));
}
void main(void)
{
    unsigned char i1, i2, i3;
    g5 += (unsigned char)(unsigned char)g1;
    b0 = (signed char)g1 != 0 && (signed char)g4 != 0;
    /* 180 & 7 is 4, so this tests a0[4]. Shifting left by 4 and cutting back to a byte keeps only
       the low four bits of a0[4]; for example 0x10 becomes 0x100, which truncates to 0 and takes
       the else branch. */
    if ((unsigned char)((unsigned char)(unsigned char)a0[(unsigned char)(180 & 7)] << 4)) {
        g5 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 > (unsigned char)78) / (unsigned char)(207 | 1));
    } else {
        if ((short)((short)(31203) - (short)(short)g5)) {
            g2 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)-(unsigned char)(unsigned char)g1 | (unsigned char)(unsigned char)~(unsigned char)(unsigned char)g5);
        } else {
            g5 = (unsigned char)(unsigned char)g2;
        }
    }
    b1 = b1 || b3;
    /* In 16 bits, 2132 << 7 wraps to 10752, and 10752 >> 5 is 336, so the constant 336 is ORed
       into g0. */
    g0 |= (short)(short)((short)(short)((unsigned short)(2132) << 7) >> 5);
    g5 = (unsigned char)(b3 ? g5 : g5);
    g0 |= (short)(17072);
    /* When b1 is set, g4 grows by 3 - 1 = 2; when b1 is clear it is unchanged. */
    g4 = (unsigned short)(g4 + b1 * 3 - b1);
    /* The divisor g1 | 1 is odd and so never zero. */
    g1 -= (signed char)(signed char)((signed char)(signed char)g4 - (signed char)(signed char)((signed char)(-35) / (signed char)((signed char)g1 | 1)));
    b3 = (unsigned short)g4 != 0 && (unsigned short)g5 != 0;
    g5 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)a1[3] >> 1) * (unsigned char)(unsigned char)((unsigned char)219 ^ (unsigned char)(unsigned char)g4));
    b2 = 0;
    g2 += (unsigned char)7;
    b0 = 0;
    /* g3 has not been assigned in main before this call, so f1 still sees it as 0. That makes g3
       >> 5 and both remainders 0, and f1 returns 0 here. */
    g3 = (signed char)f1((short)(short)((short)(short)g4 - (short)(short)a1[1]));
    b1 = b3 && b3;
    /* Packs the four flags into bits: b0 in bit 0, b1 in bit 1, b2 in bit 2 and b3 in bit 3. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    /* Spins forever once the results are stored, so main never returns. */
    for (;;) ;
}
