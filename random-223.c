/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:2 g3:1 g4:2 g5:1 a0:8 a1:8 bits:1 */
unsigned short g0;
unsigned short g1;
short g2;
signed char g3 = (53);
short g4;
unsigned char g5 = 184;
unsigned char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
signed char f0(short p0, short p1, unsigned char p2)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 3; i1++) {
        /* i1 runs 0..2 over a0[0..2]; the a1 index comes from the low three bits of g0. */
        g1 ^= (unsigned short)(unsigned short)((unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)i1 & 7)] & (unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)g0 & 7)]);
    }
    for (i1 = 0; i1 < 1; i1++) {
        /* One pass, so after f0 g1 holds p1 whatever the loop above produced. */
        g1 = (unsigned short)(unsigned short)p1;
    }
    g0 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)a0[4] << 3);
    return (signed char)(signed char)a0[7];
}
short f1(unsigned short p0)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 5; i1++) {
        /* g5 is 0..255, so g5 % 29661 is g5 and g2 becomes ~g5; all five passes store the same
           value. */
        g2 = (short)(short)~(short)(short)((short)(short)g5 % (short)((29661) | 1));
    }
    /* ORs g1... rather, ORs g0 with the negation of 45732 % (a0[2] | 1), where 58 & 7 selects
       a0[2]. */
    g0 |= (unsigned short)(unsigned short)-(unsigned short)(unsigned short)((unsigned short)45732u % (unsigned short)((unsigned short)a0[(unsigned char)(58 & 7)] | 1));
    g3 ^= (signed char)(signed char)((signed char)(signed char)a0[6] & (signed char)(signed char)a0[7]);
    /* Yields 1 or 0: whether g3 - g1 is less than g2. */
    return (short)(short)((short)(short)((short)(short)g3 - (short)(short)g1) < (short)(short)g2);
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* The a1 byte is sign-extended before the OR with 65304; the divisor is g2 or g0, chosen by
       a1[0] and ORed with 1. */
    g0 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)g3 & 7)] | (unsigned short)65304u) / (unsigned short)((unsigned short)((unsigned short)a1[0] ? (unsigned short)g2 : (unsigned short)g0) | 1));
    b1 = (short)g2 == (short)g1;
    g4 = (short)(short)((short)(short)g4 >> 2);
    /* The low byte of g2, ORed with 1, lies in 1..255; 104 divided by it is nonzero only when it
       is 104 or less. */
    if ((unsigned char)((unsigned char)104 / (unsigned char)((unsigned char)g2 | 1))) {
        /* In 8 bits, the low byte of g1 shifted left by 3, times 231. */
        a0[4] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 << 3) * (unsigned char)231);
    } else {
        if ((signed char)((signed char)(signed char)g5 / (signed char)((signed char)g1 | 1))) {
            g1 &= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g1 < (unsigned short)(unsigned short)a1[0]) | (unsigned short)(unsigned short)g4);
        } else {
            a1[7] = (signed char)(signed char)~(signed char)(signed char)((unsigned char)(signed char)g0 << 2);
        }
    }
    b0 = b0;
    for (i1 = 0; i1 < 2; i1++) {
        /* g5 keeps 184, so each pass stores -(368) modulo 65536 = 65168. */
        g0 = (unsigned short)(unsigned short)-(unsigned short)(unsigned short)((unsigned short)(unsigned short)g5 << 1);
    }
    for (i1 = 0; i1 < 1; i1++) {
        /* One pass with i1 = 0; g3 keeps 53, so a0[0] becomes 53 ^ 207 = 250. */
        a0[0] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 ^ (unsigned char)207) + (unsigned char)(unsigned char)((unsigned char)(unsigned char)i1 << 1));
    }
    g2 = (short)(b2 ? g2 : g4);
    /* g2 | 1 keeps the divisor nonzero. */
    g0 -= (unsigned short)(unsigned short)((unsigned short)(unsigned short)a1[5] - (unsigned short)(unsigned short)((unsigned short)(unsigned short)g3 / (unsigned short)((unsigned short)g2 | 1)));
    b0 = (signed char)g3 >= (signed char)g1;
    g0 -= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g2 & (unsigned short)(unsigned short)g1) ^ (unsigned short)(unsigned short)a0[5]);
    /* This overwrites the comparison stored above, so b0 is packed as 1. */
    b0 = 1;
    a1[7] -= (signed char)(signed char)g1;
    /* Packs the four flags into bits 0..3. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
