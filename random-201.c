/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:2 g3:1 g4:2 g5:2 a0:8 a1:8 bits:1 */
unsigned char g0 = 242;
unsigned short g1 = 62492u;
short g2 = (-2671);
unsigned char g3 = 96;
unsigned short g4 = 14087u;
unsigned short g5 = 34979u;
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(unsigned char p0, unsigned char p1, short p2)
{
    unsigned char i1, i2, i3;
    /* 210 & 7 is 2, so p2 loses a1[2] when g0 is nonzero and p0 otherwise. The << 0 leaves the
       value unchanged. */
    p2 -= (short)(short)((unsigned short)(short)((short)g0 ? (short)a1[(unsigned char)(210 & 7)] : (short)p0) << 0);
    /* The | 1 keeps the divisor nonzero, and << 2 multiplies by 4. For example, p1 = 28 gives 4534
       / 29 = 156, so g5 is 624. */
    g5 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)4534u / (unsigned short)((unsigned short)p1 | 1)) << 2);
    if ((signed char)p1) {
        /* g2 = -2671 has the odd low byte -111, so the remainder is 0 and a1[7] has bit 0 toggled. */
        a1[7] ^= (signed char)(signed char)!(signed char)((signed char)(signed char)g2 % (signed char)((signed char)g2 | 1));
    } else {
        a1[3] -= (signed char)(signed char)((signed char)(signed char)-(signed char)(signed char)g2 * (signed char)(signed char)((signed char)(signed char)g2 & (signed char)(signed char)g3));
    }
    /* Returns the negation of the updated p2. */
    return (short)(short)-(short)(short)p2;
}
signed char f1(unsigned short p0, unsigned short p1)
{
    unsigned char i1, i2, i3;
    /* g2's low byte is 145, not 147, so while g2 keeps its initial value the else branch runs. */
    if ((unsigned char)((unsigned char)147 == (unsigned char)(unsigned char)g2)) {
        g5 &= (unsigned short)(unsigned short)g0;
    } else {
        /* The OR gives at least 10872, which is larger than 1818, so g1 becomes 1. */
        g1 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)10872u | (unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)g3 & 7)]) > (unsigned short)1818u);
    }
    /* If a1[p0 & 7] is nonzero, g0 as a signed char is used; otherwise -32 is used. The result is
       then shifted right by 3. */
    return (signed char)(signed char)((signed char)(signed char)((signed char)a1[(unsigned char)((unsigned char)p0 & 7)] ? (signed char)g0 : (-32)) >> 3);
}
void main(void)
{
    unsigned char i1, i2, i3;
    a1[0] = (signed char)(signed char)g3;
    /* Adds 2 when b2 is set. */
    g3 = (unsigned char)(g3 + b2 * 3 - b2);
    /* The arguments work out to 0, 28 and 1. In f0, p2 stays 1 because a1[2] is 0, so it returns
       -1 and g5 becomes 65535. */
    g5 = (unsigned short)f0((unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 == (unsigned char)231), (unsigned char)(unsigned char)(240 ? (unsigned char)g1 : (unsigned char)g1), (short)(short)((short)(short)a0[(unsigned char)((unsigned char)g2 & 7)] != (short)(short)g2));
    if (b3) g4 = (unsigned short)(g4 + 3); else g4 = (unsigned short)(g4 ^ 5);
    /* 18487 is nonzero, so 26473 is chosen. That is nonzero too, so the first branch runs. */
    if ((short)((18487) ? (26473) : (short)g4)) {
        /* 61 >> 2 is 15, so a1[4] becomes 15 when g4 is zero and 0 otherwise. */
        a1[4] = (signed char)(signed char)((signed char)(signed char)((signed char)(61) >> 2) * (signed char)(signed char)!(signed char)g4);
    } else {
        for (i2 = 0; i2 < 2; i2++) {
            g5 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)i2 & (unsigned short)(unsigned short)~(unsigned short)(unsigned short)g3);
        }
    }
    b2 = b3;
    a1[2] |= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g0 + (signed char)(signed char)a0[5]) & (signed char)(signed char)((signed char)(123) - (signed char)(signed char)a0[7]));
    /* Adds 3 when b1 is set and subtracts 1 when b2 is set. */
    g3 = (unsigned char)(g3 + b1 * 3 - b2);
    for (i1 = 0; i1 < 3; i1++) {
        /* Each of the three passes adds 1 when the negated low byte of g0 is at least -10. */
        a1[6] += (signed char)(signed char)((signed char)(signed char)-(signed char)(signed char)g0 >= (signed char)(signed char)((signed char)(-10) >> 0));
    }
    b2 = (unsigned short)g1 != 0 && (unsigned short)g3 != 0;
    /* f1 sets g1 to 1 through its else branch, so the increment on the next line makes g1 equal to
       2. */
    g4 = (unsigned short)f1((unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)g0 & 7)], (unsigned short)(unsigned short)g3);
    g1++;
    b0 = (unsigned char)g0 > (unsigned char)g3;
    /* The test is zero only when both g0 and g5 are zero. */
    if ((unsigned short)((unsigned short)(unsigned short)g0 | (unsigned short)(unsigned short)g5)) {
        /* g5 selects 3 when nonzero and 92 otherwise. a0[g5 & 7] | 1 keeps the divisor nonzero. */
        g1 = (unsigned short)f0((unsigned char)(unsigned char)((unsigned char)g5 ? 3 : 92), (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 / (unsigned char)((unsigned char)a0[(unsigned char)((unsigned char)g5 & 7)] | 1)), (short)(short)-(short)(short)g5);
    } else {
        /* 61 == 59 is 0, so a0[0] gains 77. */
        a0[0] += (signed char)(signed char)((signed char)(signed char)((signed char)(61) == (signed char)(59)) | (signed char)(77));
    }
    /* Packs b0..b3 into bits 0..3 of bits. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
