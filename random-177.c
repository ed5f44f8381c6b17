/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:2 g3:1 g4:2 g5:1 a0:8 a1:8 bits:1 */
signed char g0;
short g1 = (-20966);
short g2;
signed char g3 = (55);
short g4;
unsigned char g5;
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(unsigned char p0, unsigned char p1, signed char p2)
{
    unsigned char i1, i2, i3;
    /* Both indexes are masked to 0..7. With g3 at 55, the divisor is 110 | 1 = 111; the OR keeps
       it odd and nonzero. */
    g1 += (short)(short)((short)(short)((short)(short)a1[(unsigned char)((unsigned char)g5 & 7)] + (short)(short)g0) / (short)((short)((short)(short)g3 + (short)(short)g3) | 1));
    /* Keeps only the g5 bits that are also set in the low byte of g1. */
    g5 &= (unsigned char)(unsigned char)g1;
    for (i1 = 0; i1 < 3; i1++) {
        /* None of the terms change inside the loop, so p1 is lowered by the same byte value on
           each of the three passes. */
        p1 -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 * (unsigned char)(unsigned char)p2) | (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 & (unsigned char)(unsigned char)a1[4]));
    }
    /* 208 & 7 is 0, so a1[0] is the first divisor base. Both divisors are forced odd. */
    return (short)(short)((short)(short)((short)(short)g5 % (short)((short)a1[(unsigned char)(208 & 7)] | 1)) % (short)((short)p2 | 1));
}
signed char f1(signed char p0, unsigned char p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    /* The two complements cancel, so this amounts to g0 |= g3. */
    g0 |= (signed char)(signed char)~(signed char)(signed char)~(signed char)(signed char)g3;
    /* -(-28126) is 28126; the product with g1 is truncated to short. */
    g1 = (short)(short)((short)(short)-(short)(-28126) * (short)(short)g1);
    return (signed char)(signed char)a1[6];
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* !g0 is 1 only when g0 is zero, and in that case bit 0 of g1 flips. */
    g1 ^= (short)(short)!(short)g0;
    /* -12735 is already odd, so | 1 leaves it as is. A signed char is smaller in magnitude than
       12735, so the remainder equals the a1 element itself. When g3 is zero, g4 == g4 yields 1. */
    g2 |= (short)(short)((short)g3 ? (short)((short)(short)a1[(unsigned char)((unsigned char)g2 & 7)] % (short)((-12735) | 1)) : (short)((short)(short)g4 == (short)(short)g4));
    b2 = (unsigned char)g5 >= (unsigned char)g3;
    /* f1 also rewrites g0 and g1 before its result is stored in a1[5]. The arguments are computed
       from their values before the call. */
    a1[5] = (signed char)f1((signed char)(signed char)((signed char)(-105) != (signed char)(signed char)g0), (unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 * (unsigned char)210), (unsigned short)(unsigned short)!(unsigned short)a0[(unsigned char)((unsigned char)g4 & 7)]);
    /* 21 & 7 is 5, so this adds the a1[5] that was just stored. */
    g1 += (short)(short)a1[(unsigned char)(21 & 7)];
    /* With b1 clear, g3 gains 3; with b1 set, g3 is XORed with 5. */
    if (!b1) g3 = (signed char)(g3 + 3); else g3 = (signed char)(g3 ^ 5);
    g4 = (short)(short)a1[4];
    /* g3 becomes 0 or 1. */
    g3 = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g0 + (signed char)(signed char)g0) != (signed char)(signed char)g3);
    /* The test is zero only when the low byte of g0 equals 229. */
    if ((unsigned char)((unsigned char)(unsigned char)g0 - (unsigned char)229)) {
        /* The constant 11 is nonzero, so the inner choice is always g0. */
        g0 += (signed char)(signed char)((signed char)((signed char)(signed char)g0 / (signed char)((signed char)g5 | 1)) ? (signed char)((11) ? (signed char)g0 : (signed char)g1) : (signed char)((signed char)(signed char)g1 % (signed char)((signed char)a0[1] | 1)));
    } else {
        /* -105 is nonzero, so the first argument is g5. */
        g3 = (signed char)f1((signed char)(signed char)((-105) ? (signed char)g5 : (signed char)g0), (unsigned char)(unsigned char)((unsigned char)209 ^ (unsigned char)(unsigned char)g2), (unsigned short)(unsigned short)g2);
    }
    for (i1 = 0; i1 < 5; i1++) {
        /* Each of the five calls ORs g3 into g0 and multiplies g1 by 28126. 251 & 7 selects a0[3]
           as the divisor base. */
        g2 = (short)f1((signed char)(signed char)a1[(unsigned char)((unsigned char)g3 & 7)], (unsigned char)(unsigned char)((unsigned char)89 - (unsigned char)(unsigned char)g2), (unsigned short)(unsigned short)((unsigned short)(unsigned short)g2 / (unsigned short)((unsigned short)a0[(unsigned char)(251 & 7)] | 1)));
    }
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
