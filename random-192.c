/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:1 g3:2 g4:2 g5:2 a0:8 a1:8 bits:1 */
unsigned short g0 = 30677u;
unsigned short g1 = 16588u;
unsigned char g2;
short g3 = (-10567);
unsigned short g4 = 26432u;
short g5;
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned short f0(short p0, signed char p1)
{
    unsigned char i1, i2, i3;
    /* 64 & 7 selects a0[0]. The ! adds 1 to g3 when p0 divides evenly; with a0[0] = 0 the divisor
       is 1, so it always does. */
    g3 += (short)(short)!(short)((short)(short)p0 % (short)((short)a0[(unsigned char)(64 & 7)] | 1));
    /* -9537 is odd. The quotient is nonzero only when g3 is at least 9537 in size. */
    if ((short)((short)(short)g3 / (short)((-9537) | 1))) {
        /* When g5 is nonzero g2 is compared; otherwise g4 is. The 0-or-1 result is added to g4. */
        g4 += (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)g5 ? (unsigned short)g2 : (unsigned short)g4) >= (unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)g4 & 7)]);
    } else {
        g2 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)p1 | (unsigned char)(unsigned char)g1) / (unsigned char)((unsigned char)((unsigned char)(unsigned char)g5 * (unsigned char)(unsigned char)g3) | 1));
    }
    if ((short)((short)(short)p1 > (short)(short)g4)) {
        /* !! turns g2 into 0 or 1, so at most bit 0 of a0[4] toggles. */
        a0[4] ^= (signed char)(signed char)!(signed char)!(signed char)g2;
    } else {
        g4 |= (unsigned short)(unsigned short)~(unsigned short)(unsigned short)a1[4];
    }
    /* !43410 is 0, so the result is a0[g1 & 7] - 27244, wrapped to 16 bits. */
    return (unsigned short)(unsigned short)((unsigned short)(unsigned short)!43410u | (unsigned short)(unsigned short)((unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)g1 & 7)] - (unsigned short)27244u));
}
short f1(signed char p0, unsigned char p1)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 2; i1++) {
        /* 89 is nonzero, so the low byte of g4 is chosen and XORed with g4 - 119. */
        a0[4] ^= (signed char)(signed char)((signed char)(signed char)((89) ? (signed char)g4 : (signed char)p0) ^ (signed char)(signed char)((signed char)(signed char)g4 + (signed char)(-119)));
    }
    /* 123 ^ -73 is 0xCC, which is -52. That is added when the low bytes of g2 and g3 differ;
       otherwise -g1 is added. */
    a0[6] += (signed char)(signed char)((signed char)((signed char)(signed char)g2 - (signed char)(signed char)g3) ? (signed char)((signed char)(123) ^ (signed char)(-73)) : (signed char)-(signed char)(signed char)g1);
    /* Returns 1 when g4 is nonzero and 0 when it is zero. */
    return (short)(short)!(short)!(short)g4;
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* g3 goes from -10567 to -10568. */
    g3--;
    /* -10568 is a multiple of 8, so g3 & 7 picks a0[0], which is 0. The test is zero, and control
       goes to the else branch. */
    if ((unsigned short)((unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)g3 & 7)] & (unsigned short)(unsigned short)g1)) {
        g0 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 ^ (unsigned short)(unsigned short)g2);
    } else {
        /* The low byte of g1 = 16588 is 0xCC, which is nonzero, so 21579 is ORed into g3. */
        if ((signed char)g1) {
            g3 |= (short)(21579);
        } else {
            g1 = (unsigned short)(unsigned short)a0[7];
        }
    }
    b0 = (short)g3 < (short)g2;
    a1[5] = (signed char)f0((short)(short)((unsigned short)(short)g5 << 3), (signed char)(signed char)((signed char)(81) & (signed char)(signed char)g4));
    /* With b1 set, g0 gains 3; with b1 clear, g0 is XORed with 5. */
    if (b1) g0 = (unsigned short)(g0 + 3); else g0 = (unsigned short)(g0 ^ 5);
    a1[6] = (signed char)f1((signed char)(signed char)g1, (unsigned char)(unsigned char)((unsigned char)(unsigned char)a1[0] ^ (unsigned char)(unsigned char)g5));
    b1 = !b0;
    /* After the shift and the cut to 16 bits, the test is zero only when g3 is 0 or -32768. */
    if ((unsigned short)((unsigned short)(unsigned short)g3 << 1)) {
        g1 = (unsigned short)(unsigned short)g1;
    } else {
        g5 &= (short)(short)g3;
    }
    for (i1 = 0; i1 < 3; i1++) {
        /* 9 & -77 is 1. Each of the three calls also updates a0[4] and a0[6]. */
        a1[4] = (signed char)f1((signed char)(signed char)((signed char)(9) & (signed char)(-77)), (unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 * (unsigned char)(unsigned char)g5));
    }
    b0 = !b0;
    for (i1 = 0; i1 < 1; i1++) {
        g0 |= (unsigned short)(unsigned short)g4;
    }
    /* a0[0] & 7 keeps the a1 index in range. */
    g0 = (unsigned short)f0((short)(short)((short)(short)a1[(unsigned char)((unsigned char)a0[0] & 7)] >> 4), (signed char)(signed char)((signed char)(signed char)g1 * (signed char)(signed char)g2));
    /* Packs b0..b3 into bits 0..3 of bits. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
