/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:2 g3:2 g4:2 g5:2 a0:8 a1:8 bits:1 */
unsigned char g0;
signed char g1 = (-73);
unsigned short g2;
short g3;
unsigned short g4 = 28582u;
short g5;
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned short f0(unsigned short p0, unsigned char p1)
{
    unsigned char i1, i2, i3;
    /* The divisor is at least 216 | 1 = 217, so dividing a byte by it leaves p1 at 0 or 1. */
    p1 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 / (unsigned char)((unsigned char)((unsigned char)216 | (unsigned char)(unsigned char)p0) | 1));
    /* XORs p0 | p1 with p0 times the low byte of g4. */
    return (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)p0 | (unsigned short)(unsigned short)p1) ^ (unsigned short)(unsigned short)((unsigned short)(unsigned short)p0 * (unsigned char)(unsigned short)g4));
}
unsigned short f1(short p0, unsigned short p1)
{
    unsigned char i1, i2, i3;
    /* The == adds 0 or 1 into bit 0 of the difference g3 - g1 before it is ORed into g2. */
    g2 |= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g3 - (unsigned short)(unsigned short)g1) ^ (unsigned short)(unsigned short)((unsigned short)(unsigned short)p0 == (unsigned short)(unsigned short)g2));
    /* a1[0] receives the low byte of g3. */
    a1[0] = (signed char)(signed char)g3;
    p1 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)p1 ^ (unsigned short)(unsigned short)g0) & (unsigned short)(unsigned short)g3);
    return (unsigned short)(unsigned short)g5;
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* g0 and g3 start at 0, so the quotient is 12614 and the remainder is 0. 28582 ^ 12614 =
       24288. */
    g4 ^= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)12614u / (unsigned short)((unsigned short)g0 | 1)) - (unsigned short)(unsigned short)((unsigned short)(unsigned short)g5 % (unsigned short)((unsigned short)g3 | 1)));
    /* With b0 set, g2 gains 3; with b0 clear, g2 is XORed with 5. */
    if (b0) g2 = (unsigned short)(g2 + 3); else g2 = (unsigned short)(g2 ^ 5);
    for (i1 = 0; i1 < 5; i1++) {
        /* g0 is 0 on entry, so each of the five ANDs keeps it 0. */
        g0 &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 & (unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 ^ (unsigned char)(unsigned char)g0));
    }
    b1 = (unsigned short)g2 < (unsigned short)g3;
    /* g1 = -73 widens to 0xFFB7. ANDed with 63763 (0xF913) this gives 0xF913, which is nonzero, so
       a1[2] is masked. */
    if ((unsigned short)((unsigned short)63763u & (unsigned short)(unsigned short)g1)) {
        a1[2] &= (signed char)(signed char)g4;
    } else {
        if ((unsigned char)((unsigned char)(unsigned char)g2 & (unsigned char)19)) {
            /* The divisor, g2 << 4 with 1 ORed in, is odd and never zero. */
            g3 |= (short)(short)((short)(-8476) / (short)((short)((unsigned short)(short)g2 << 4) | 1));
        } else {
            /* 30 is nonzero, so g5 is chosen. */
            a1[4] &= (signed char)(signed char)((30) ? (signed char)g5 : (signed char)((unsigned char)(signed char)g3 << 5));
        }
    }
    b1 = b2;
    if ((short)g3) {
        /* The != adds only 0 or 1 to g5. The | 1 keeps the divisor nonzero. */
        g5 += (short)(short)((short)(-12696) != (short)(short)((short)(short)g3 % (short)((short)g2 | 1)));
    } else {
        g1 &= (signed char)(signed char)a0[(unsigned char)((unsigned char)g2 & 7)];
    }
    b0 = b0;
    /* When g1 is nonzero g0 is chosen; otherwise both remaining arms give g2. */
    a0[4] = (signed char)(signed char)((signed char)g1 ? (signed char)g0 : (signed char)((signed char)g0 ? (signed char)g2 : (signed char)g2));
    b1 = 0;
    for (i1 = 0; i1 < 1; i1++) {
        g3 = (short)(short)((short)(short)((short)(short)g5 + (short)(short)a0[7]) + (short)(short)((short)(short)a1[4] - (short)(short)a1[0]));
    }
    /* Both operands test the same value, so b1 is set exactly when g0 is nonzero. */
    b1 = (unsigned char)g0 != 0 && (unsigned char)g0 != 0;
    /* g1 becomes 0 or 1. */
    g1 = (signed char)(signed char)((signed char)(signed char)((signed char)g1 ? (signed char)g2 : (11)) == (signed char)(signed char)g3);
    /* Adds 3 when b1 is set and subtracts 1 when b0 is set. */
    g0 = (unsigned char)(g0 + b1 * 3 - b0);
    for (i1 = 0; i1 < 1; i1++) {
        a1[6]--;
    }
    g1 = (signed char)(g1 + b0 * 3 - b3);
    /* Packs b0..b3 into bits 0..3 of bits. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
