/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:1 g3:2 g4:1 g5:2 a0:8 a1:8 bits:1 */
short g0;
unsigned short g1 = 31722u;
unsigned char g2 = 120;
short g3 = (-28723);
signed char g4 = (50);
short g5 = (27131);
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(signed char p0, unsigned short p1, unsigned char p2)
{
    unsigned char i1, i2, i3;
    /* Only the low byte of p1 reaches a0[2]. */
    a0[2] ^= (signed char)(signed char)p1;
    if ((unsigned short)g1) {
        /* 46975 << 3 is 375800, which narrows to 48120, and ~p2 narrows to 65535 - p2, so g1
           always keeps the bits of 48120 and its high byte is all ones. */
        g1 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)~(unsigned short)(unsigned short)p2 | (unsigned short)(unsigned short)((unsigned short)46975u << 3));
    } else {
        a0[1] &= (signed char)(signed char)!(signed char)g3;
    }
    /* The cast to short drops whatever bit was shifted out of bit 15 of p1. */
    return (short)(short)((short)(short)((short)(short)a0[5] & (short)(short)g0) | (short)(short)((unsigned short)(short)p1 << 1));
}
short f1(unsigned short p0)
{
    unsigned char i1, i2, i3;
    /* g1 times 117 is cut to its low byte before it reaches f0, and g5 takes f0's result. f1
       itself returns -5203 whatever p0 is. */
    g5 = (short)f0((signed char)(-27), (unsigned short)(unsigned short)g5, (unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 * (unsigned char)117));
    return (short)(-5203);
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* g4 still holds its initial 50 here, so g1 becomes 50. */
    g1 = (unsigned short)(unsigned short)g4;
    /* 3*b3 - b3 is 2*b3, so this adds 2 when b3 is set. */
    g4 = (signed char)(g4 + b3 * 3 - b3);
    /* The divisor is ORed with 1 so it is odd and never zero. With b3 clear, g4 is 50. The
       dividend is 120 + (-51) = 69 and the divisor is (123 & 50) | 1 = 51. 69 % 51 is 18, and 50 |
       18 leaves g4 at 50. */
    g4 |= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g2 + (signed char)(signed char)g3) % (signed char)((signed char)((signed char)(123) & (signed char)(signed char)g4) | 1));
    /* f1 returns -5203, whose low byte read as signed char is -83, so a0[6] becomes -83. The
       product argument reads g5 before f1 overwrites it. */
    a0[6] = (signed char)f1((unsigned short)(unsigned short)((unsigned short)(unsigned short)g5 * (unsigned char)(unsigned short)g2));
    b1 = b2 && !b0;
    /* 210 & 7 is 2, so this reads a0[2]. */
    g4 = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g5 & (signed char)(102)) + (signed char)(signed char)a0[(unsigned char)(210 & 7)]);
    b3 = !b1;
    g3 = (short)(short)((short)(short)~(short)(short)g1 / (short)((short)((short)(13793) / (short)((short)g4 | 1)) | 1));
    g4 = (signed char)(signed char)g2;
    /* Both tests are the same, so b3 is simply g1 != 0. */
    b3 = (unsigned short)g1 != 0 && (unsigned short)g1 != 0;
    if ((short)a1[2]) {
        /* (unsigned char)-38 is 218, and 218 << 3 = 1744 narrows to -48. The test is therefore
           always true, and only the first inner branch runs. */
        if ((signed char)((unsigned char)(-38) << 3)) {
            g3 = (short)(short)((short)(short)a0[5] - (short)(short)((short)(-18376) | (short)(short)a1[(unsigned char)((unsigned char)g1 & 7)]));
        } else {
            g4 += (signed char)(signed char)((signed char)(signed char)g3 % (signed char)((signed char)g2 | 1));
        }
    } else {
        /* The complement is zero only when g4 is -1, the one case that takes the else branch. */
        if ((unsigned short)~(unsigned short)(unsigned short)g4) {
            g4 = (signed char)(signed char)((signed char)(signed char)((signed char)(91) * (signed char)(103)) ^ (signed char)(signed char)((signed char)(signed char)g1 | (signed char)(signed char)a1[2]));
        } else {
            /* (-8) is nonzero, so the dividend is always g5's low byte. */
            g4 ^= (signed char)(signed char)((signed char)(signed char)((-8) ? (signed char)g5 : (-81)) % (signed char)((signed char)g0 | 1));
        }
    }
    b3 = (short)g0 != 0 && (short)g4 != 0;
    /* 110 ^ -123 is -21, and the divisor is odd after | 1. */
    a0[6] = (signed char)(signed char)((signed char)(signed char)((signed char)(110) ^ (signed char)(-123)) / (signed char)((signed char)((signed char)g0 ? (signed char)g1 : (signed char)a1[(unsigned char)((unsigned char)g1 & 7)]) | 1));
    /* Packs b0, b1, b2 and b3 into bits 0 to 3 of bits. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    /* main never returns, so the globals keep their final values. */
    for (;;) ;
}
