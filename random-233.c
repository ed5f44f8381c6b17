/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:2 g3:1 g4:1 g5:1 a0:8 a1:8 bits:1 */
signed char g0;
signed char g1;
short g2 = (-1545);
signed char g3;
unsigned char g4;
unsigned char g5 = 145;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
/* f0 updates a0[1] or a1[1], adds 2 to g2 and sets g3 to -128. It then returns a byte computed
   from p0, g0, g3 and g4. */
unsigned char f0(short p0, signed char p1)
{
    unsigned char i1, i2, i3;
    /* g0 | 1 keeps the divisor nonzero. The first branch runs when g4 is at least (unsigned
       short)g0 | 1. */
    if ((unsigned short)((unsigned short)(unsigned short)g4 / (unsigned short)((unsigned short)g0 | 1))) {
        a0[1] += (signed char)(signed char)p1;
    } else {
        /* When g0 is zero the left operand is 153, otherwise it is g5. */
        a1[1] ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)g0 ? (unsigned char)g5 : 153) ^ (unsigned char)(unsigned char)((unsigned char)(unsigned char)p0 % (unsigned char)((unsigned char)g1 | 1)));
    }
    for (i1 = 0; i1 < 2; i1++) {
        /* -15282 + -18870 = -34152, which narrows to 31384. g5 * g5 as short never equals 31384:
           177 squared is 31329, 178 squared is 31684, and larger squares narrow to negatives. Each
           pass therefore adds 1. */
        g2 += (short)(short)((short)(short)((short)(-15282) + (short)(-18870)) != (short)(short)((short)(short)g5 * (short)(short)g5));
    }
    /* -84 as unsigned char is 172, and 172 << 5 = 5504 narrows to -128. g3 is always -128. */
    g3 = (signed char)(signed char)((unsigned char)(signed char)-(signed char)(84) << 5);
    /* g3 reads as 128 here, so bit 7 is always set in the subtracted term. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)p0 / (unsigned char)((unsigned char)g0 | 1)) - (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 | (unsigned char)(unsigned char)g4));
}
short f1(unsigned short p0, short p1, short p2)
{
    unsigned char i1, i2, i3;
    a0[6] |= (signed char)(signed char)((signed char)(signed char)-(signed char)(signed char)a1[2] | (signed char)(signed char)((signed char)(signed char)p0 & (signed char)(signed char)p2));
    p1 = (short)(short)((unsigned short)(short)((short)(-31970) | (short)(short)p0) << 5);
    return (short)(short)((short)(short)((short)(short)p2 | (short)(short)g5) >> 2);
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* g0 has no initializer, so it becomes 1. */
    g0++;
    /* g3 is not written before this point, so the test is false. g4 then gains a1[2], since 210 &
       7 is 2. */
    if ((unsigned char)g3) {
        if ((signed char)((signed char)(signed char)g4 != (signed char)(signed char)g5)) {
            a1[1] -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 & (unsigned char)(unsigned char)((unsigned char)g5 ? (unsigned char)g0 : (unsigned char)g3));
        } else {
            /* -30 narrows to 226, and 226 / 205 is 1. */
            g4 |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)-(unsigned char)30 / (unsigned char)(204 | 1));
        }
    } else {
        g4 += (unsigned char)(unsigned char)a1[(unsigned char)(210 & 7)];
    }
    /* Adds 3 when b2 is set and subtracts 1 when b1 is set. */
    g0 = (signed char)(g0 + b2 * 3 - b1);
    /* The comparison is 0 or 1, so at most bit 0 of the a1 element is added. */
    a0[1] += (signed char)(signed char)((signed char)(signed char)a1[(unsigned char)((unsigned char)g2 & 7)] & (signed char)(signed char)((signed char)(84) >= (signed char)(signed char)g2));
    if (b0) g5 = (unsigned char)(g5 + 3); else g5 = (unsigned char)(g5 ^ 5);
    if ((unsigned char)g5) {
        g0 &= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g1 & (signed char)(signed char)g2) ^ (signed char)(signed char)((signed char)(signed char)g4 - (signed char)(signed char)g4));
    } else {
        /* This repeats the outer test, which is false on this path, so only the else branch can
           run. */
        if ((unsigned char)g5) {
            a1[0] |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)!(unsigned char)a1[(unsigned char)(219 & 7)] / (unsigned char)((unsigned char)((unsigned char)(unsigned char)g3 >> 2) | 1));
        } else {
            /* g5 is zero here, so a0[0] becomes 0. */
            a0[0] = (signed char)(signed char)-(signed char)(signed char)((signed char)(signed char)g5 / (signed char)((signed char)a1[1] | 1));
        }
    }
    for (i1 = 0; i1 < 2; i1++) {
        /* Each of the two calls adds 2 to g2 and resets g3 to -128 before g5 takes the result. */
        g5 = (unsigned char)f0((short)(short)((short)(short)a0[4] * (short)(short)g4), (signed char)(-27));
    }
    a1[2] |= (unsigned char)(unsigned char)g4;
    g4 = (unsigned char)(g4 + b3 * 3 - b2);
    /* !g4 | 1 is always 1, so this ORs in 1 exactly when g0 < 46. */
    g3 |= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g0 < (signed char)(46)) / (signed char)((signed char)!(signed char)g4 | 1));
    /* !(-20940) is 0, so g2 becomes 0. */
    g2 = (short)(short)((short)(short)!(-20940) * (short)(-28461));
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
