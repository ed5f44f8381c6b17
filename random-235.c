/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:1 g3:1 g4:1 g5:1 a0:8 a1:8 bits:1 */
unsigned short g0 = 8181u;
unsigned char g1;
signed char g2 = (-39);
unsigned char g3 = 221;
unsigned char g4 = 71;
unsigned char g5;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
/* f0 ORs g5 into g3. It returns a0[6] plus one as unsigned short, because negating the complement
   adds one: a0[6] = -1 gives 0, and 5 gives 6. */
unsigned short f0(short p0, unsigned char p1)
{
    unsigned char i1, i2, i3;
    g3 |= (unsigned char)(unsigned char)g5;
    p1 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 - (unsigned char)(unsigned char)p0) & (unsigned char)(unsigned char)~(unsigned char)(unsigned char)p0);
    return (unsigned short)(unsigned short)-(unsigned short)(unsigned short)~(unsigned short)(unsigned short)a0[6];
}
/* f1 decrements g2. It returns 1 when g5 % (p0 | 1) is at least 128, otherwise 0. With p0 = 193,
   the remainder lies in 0 to 192. */
unsigned short f1(unsigned char p0, signed char p1, unsigned char p2)
{
    unsigned char i1, i2, i3;
    g2--;
    return (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g5 % (unsigned short)((unsigned short)p0 | 1)) >> 7);
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* !(83) is 0, so this ORs in a0[g2 & 7]. With g2 at -39, the index is 217 & 7 = 1. */
    g2 |= (signed char)(signed char)((signed char)(signed char)!(83) | (signed char)(signed char)a0[(unsigned char)((unsigned char)g2 & 7)]);
    g2 = (signed char)(b1 ? g2 : g5);
    g4--;
    /* Both tests are the same, so b1 is g1 != 0. */
    b1 = (unsigned char)g1 != 0 && (unsigned char)g1 != 0;
    /* g4 takes the low byte of a0[6] + 1. */
    g4 = (unsigned char)f0((short)(short)((short)(short)g0 ^ (short)(-26281)), (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 ^ (unsigned char)(unsigned char)g1));
    b0 = 1;
    if ((unsigned short)g2) {
        /* Both divisors are ORed with 1, so neither is zero. */
        a0[6] ^= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)a1[(unsigned char)((unsigned char)g0 & 7)] % (signed char)((signed char)g0 | 1)) / (signed char)((signed char)((signed char)g5 ? (-126) : (signed char)g2) | 1));
    } else {
        g3 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[7] | (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 - (unsigned char)(unsigned char)g5));
    }
    for (i1 = 0; i1 < 2; i1++) {
        /* Subtracting 255 from a byte adds 1, so the two passes add 2. */
        a1[4] -= (unsigned char)255;
    }
    g1 &= (unsigned char)(unsigned char)a1[4];
    /* 142 & 7 is 6. */
    a1[6] = (unsigned char)f1((unsigned char)193, (signed char)(signed char)((signed char)(-57) / (signed char)((signed char)a1[(unsigned char)((unsigned char)g5 & 7)] | 1)), (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 & (unsigned char)(unsigned char)a0[(unsigned char)(142 & 7)]));
    if (!b2) g1 = (unsigned char)(g1 + 3); else g1 = (unsigned char)(g1 ^ 5);
    /* 89 ^ 223 is 134, and its negation narrows to 122. */
    g3 ^= (unsigned char)(unsigned char)-(unsigned char)(unsigned char)((unsigned char)89 ^ (unsigned char)223);
    /* 3*b2 - b2 adds 2 when b2 is set. */
    g2 = (signed char)(g2 + b2 * 3 - b2);
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
