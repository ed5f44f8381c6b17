/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:2 g3:1 g4:1 g5:1 a0:8 a1:8 bits:1 */
short g0 = (-28193);
signed char g1 = (69);
short g2 = (20583);
signed char g3;
signed char g4 = (0);
signed char g5 = (-115);
unsigned char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(short p0, unsigned char p1)
{
    unsigned char i1, i2, i3;
    /* 11 is odd, so g3 * -11 is 0 modulo 256 only when g3 is 0. */
    if ((signed char)((signed char)(signed char)g3 * (signed char)(-11))) {
        g0 = (short)(short)g2;
    } else {
        /* ~(-20) is 19, already odd, so -g4 is divided by 19. */
        a1[1] ^= (signed char)(signed char)((signed char)(signed char)-(signed char)(signed char)g4 / (signed char)((signed char)~(signed char)(-20) | 1));
    }
    return (short)(short)((short)(short)-(short)(short)g4 + (short)(short)g1);
}
unsigned char f1(unsigned short p0, unsigned short p1, short p2)
{
    unsigned char i1, i2, i3;
    a0[3]--;
    /* The first arm is taken when g2 and g0 share a set bit in their low bytes; otherwise g0's low
       byte, or 183 if g1 is 0. */
    return (unsigned char)(unsigned char)((unsigned char)((unsigned char)(unsigned char)g2 & (unsigned char)(unsigned char)g0) ? (unsigned char)~(unsigned char)(unsigned char)p1 : (unsigned char)((unsigned char)g1 ? (unsigned char)g0 : 183));
}
void main(void)
{
    unsigned char i1, i2, i3;
    a1[7] += (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)a1[1] % (signed char)((signed char)a0[7] | 1)) ^ (signed char)(signed char)-(signed char)(signed char)g2);
    b2 = 0;
    /* g3 is never assigned, so it is 0: the divisor is 1, the remainder 0, and a0[1] is XORed with
       6. */
    a0[1] ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)6 - (unsigned char)(unsigned char)g3) + (unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 % (unsigned char)((unsigned char)g3 | 1)));
    /* b2 was just cleared, so g5 is XORed with 5: -115 (0x8D) becomes 0x88, which is -120. */
    if (b2) g5 = (signed char)(g5 + 3); else g5 = (signed char)(g5 ^ 5);
    /* ~(-2148) is 2147, so the outer first branch runs. */
    if ((short)~(short)(-2148)) {
        if ((unsigned char)g3) {
            g1 &= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)a1[5] | (signed char)(27)) * (signed char)(signed char)((signed char)(signed char)g1 / (signed char)((signed char)a1[7] | 1)));
        } else {
            g5 += (signed char)(signed char)((signed char)(signed char)a1[(unsigned char)((unsigned char)a0[(unsigned char)((unsigned char)a0[0] & 7)] & 7)] < (signed char)(signed char)g1);
        }
    } else {
        for (i2 = 0; i2 < 4; i2++) {
            a0[2] -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 & (unsigned char)(unsigned char)i2) << 7);
        }
    }
    g5 -= (signed char)(signed char)g3;
    /* g5 >> 5 is 0 when g5 is between 0 and 31, which sets g4 to 1. */
    g4 = (signed char)(signed char)!(signed char)((signed char)(signed char)g5 >> 5);
    /* g3 is 0, so b0 is cleared. */
    b0 = (signed char)g4 != 0 && (signed char)g3 != 0;
    for (i1 = 0; i1 < 1; i1++) {
        /* 250 >> 4 is 15. */
        g0 = (short)f0((short)(short)~(short)(short)g0, (unsigned char)(unsigned char)((unsigned char)250 >> 4));
    }
    g0 = (short)(b3 ? g0 : g4);
    a0[6] = (unsigned char)(unsigned char)g2;
    /* Adds 3*b1 - b1, i.e. 2 when b1 is set. */
    g1 = (signed char)(g1 + b1 * 3 - b1);
    if ((short)((short)g1 ? (short)g2 : (short)g4)) {
        g2++;
    } else {
        if ((unsigned short)g4) {
            g1 &= (signed char)(113);
        } else {
            g0 = (short)(short)g4;
        }
    }
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
