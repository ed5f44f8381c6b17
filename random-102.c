/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:1 g3:1 g4:2 g5:2 a0:8 a1:8 bits:1 */
signed char g0;
unsigned short g1;
signed char g2;
signed char g3;
short g4 = (16661);
unsigned short g5 = 16783u;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
signed char f0(short p0, signed char p1, signed char p2)
{
    unsigned char i1, i2, i3;
    g1++;
    p0++;
    /* At main's call p0 arrives as 1 and is 2 here; 2 ^ -43 is -41, and g4's low byte 21, already
       odd, divides it to -1, so a1[7] gets 255. */
    return (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)p0 ^ (signed char)(-43)) / (signed char)((signed char)g4 | 1));
}
signed char f1(short p0, unsigned short p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    /* In main's call p2 is 0, so the else arm runs and adds 84 & 0 = 0 to g2. */
    if ((short)((short)(short)p2 & (short)(short)p0)) {
        p2 = (unsigned short)(unsigned short)!(unsigned short)~(unsigned short)(unsigned short)p0;
    } else {
        g2 += (signed char)(signed char)((signed char)(84) & (signed char)(signed char)p2);
    }
    a1[2] = (unsigned char)213;
    /* With g3 = 3 this is 65533 - 3 = 65530, so p1 = 1 becomes 65531. */
    p1 |= (unsigned short)(unsigned short)((unsigned short)(unsigned short)-(unsigned short)(unsigned short)g3 - (unsigned short)(unsigned short)((unsigned short)(unsigned short)g3 | (unsigned short)(unsigned short)g3));
    /* !(90) is 0, so the product and the return value are 0 whatever p1 is. */
    return (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)p1 | (signed char)(2)) * (signed char)(signed char)!(90));
}
void main(void)
{
    unsigned char i1, i2, i3;
    a1[7] = (unsigned char)f0((short)(short)!(short)g2, (signed char)(signed char)g5, (signed char)(signed char)g1);
    if (!b3) g3 = (signed char)(g3 + 3); else g3 = (signed char)(g3 ^ 5);
    /* The low byte of 16783 is 143, so the sum is nonzero and g4 becomes (0 % -6227) >> 2 = 0. */
    if ((unsigned char)((unsigned char)(unsigned char)a0[7] + (unsigned char)(unsigned char)g5)) {
        g4 = (short)(short)((short)(short)((short)(short)g0 % (short)((-6227) | 1)) >> 2);
    } else {
        g5 = (unsigned short)(unsigned short)-(unsigned short)(unsigned short)(8845u ? 13746u : 27118u);
    }
    /* g1 is 1 after f0, and 1 % 45 = 1, so g2 drops to -1. */
    g2 -= (signed char)(signed char)((signed char)(signed char)g1 % (signed char)((signed char)((signed char)(45) + (signed char)(signed char)a0[0]) | 1));
    if (b1) g5 = (unsigned short)(g5 + 3); else g5 = (unsigned short)(g5 ^ 5);
    a1[0] = (unsigned char)(unsigned char)-(unsigned char)(unsigned char)!(unsigned char)g0;
    b3 = 1;
    /* g4 is 0 by now, so nothing is added to g5. */
    g5 += (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)g2 & 7)] & (unsigned short)(unsigned short)g1) & (unsigned short)(unsigned short)g4);
    b3 = !b0;
    /* -(-7) is nonzero, so g2 becomes 3 >> 2 = 0. */
    g2 = (signed char)(signed char)((signed char)-(signed char)(-7) ? (signed char)((signed char)(signed char)g3 >> 2) : (signed char)((signed char)(signed char)g4 / (signed char)((-117) | 1)));
    g0 = (signed char)(b0 ? g0 : g4);
    if ((short)((short)(short)a0[1] & (short)(17663))) {
        g4 = (short)f1((short)(short)~(short)(short)g4, (unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 ^ (unsigned short)(unsigned short)g3), (unsigned short)(unsigned short)-(unsigned short)3792u);
    } else {
        /* With g1 = 1 the arguments are 1, 1 / 1 = 1 and 1 / 255 = 0; the result, 0, goes to g3. */
        g3 = (signed char)f1((short)(short)((short)(short)g1 - (short)(short)a0[(unsigned char)((unsigned char)g1 & 7)]), (unsigned short)(unsigned short)((unsigned short)(unsigned short)g1 / (unsigned short)((unsigned short)g1 | 1)), (unsigned short)(unsigned short)((unsigned short)(unsigned short)g1 / (unsigned short)((unsigned short)a1[7] | 1)));
    }
    b3 = b3;
    /* Five passes in all; with g2 and g3 at 0 each XORs g0 with -1, so g0 ends at -1. */
    for (i1 = 0; i1 < 5; i1++) {
        for (i2 = 0; i2 < 1; i2++) {
            g0 ^= (signed char)(signed char)((signed char)(signed char)~(signed char)(signed char)g2 ^ (signed char)(signed char)((signed char)(signed char)g3 % (signed char)((signed char)g2 | 1)));
        }
    }
    if (b2) g1 = (unsigned short)(g1 + 3); else g1 = (unsigned short)(g1 ^ 5);
    /* Only b3 is set, so bits is 8. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
