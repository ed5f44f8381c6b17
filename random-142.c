/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:2 g3:2 g4:2 g5:2 a0:8 a1:8 bits:1 */
short g0 = (-10257);
signed char g1;
short g2 = (-27665);
unsigned short g3 = 13044u;
unsigned short g4;
unsigned short g5;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned char f0(signed char p0, unsigned char p1)
{
    unsigned char i1, i2, i3;
    g5 |= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)a1[0] | (unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)g2 & 7)]) & (unsigned short)27169u);
    /* -8 * 18 is -144, whose low byte 0x70 is nonzero, so the then-branch is taken. */
    if ((signed char)((signed char)(-8) * (signed char)(18))) {
        g3 ^= (unsigned short)(unsigned short)~(unsigned short)732u;
    } else {
        g0 &= (short)(short)-(short)(short)((short)(short)g2 + (short)(short)g1);
    }
    /* 143 >> 4 is 8, and 166 (0xA6) has bit 3 clear, so the mask is 0 and f0 returns 0 for every
       p0. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)p0 & (unsigned char)166) & (unsigned char)(unsigned char)((unsigned char)143 >> 4));
}
unsigned char f1(unsigned short p0, short p1, signed char p2)
{
    unsigned char i1, i2, i3;
    /* f0 returns 0, so p0 becomes 0; the call matters for its updates to g5 and g3 or g0. */
    p0 = (unsigned short)f0((signed char)(signed char)~(signed char)(-7), (unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)g0 & 7)] / (unsigned char)((unsigned char)g4 | 1)));
    /* 9732 is 0x2604, whose low byte is 4; when g2 is nonzero g3 grows by 58124 * 4 mod 65536 =
       35888. */
    g3 += (unsigned short)(unsigned short)((unsigned short)58124u * (unsigned char)(unsigned short)((unsigned short)g2 ? 9732u : (unsigned short)g5));
    /* Shifting left by 4 and keeping 8 bits moves the chosen byte's low nibble up, e.g. 0x23
       becomes 0x30. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)g0 ? (unsigned char)g5 : (unsigned char)p1) << 4);
}
void main(void)
{
    unsigned char i1, i2, i3;
    g2 = (short)(short)((short)(short)!(short)a0[(unsigned char)((unsigned char)g1 & 7)] - (short)(short)g1);
    if (b2) g3 = (unsigned short)(g3 + 3); else g3 = (unsigned short)(g3 ^ 5);
    if ((unsigned char)((unsigned char)(unsigned char)g3 - (unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g1 & 7)])) {
        a0[3] = (signed char)(signed char)((signed char)(signed char)((signed char)(2) < (signed char)(signed char)a1[(unsigned char)((unsigned char)g5 & 7)]) * (signed char)(signed char)g2);
    } else {
        g3 = (unsigned short)(unsigned short)a0[(unsigned char)(27 & 7)];
    }
    /* g3 / (g3 | 1) is 1 for odd g3 and 0 otherwise, so after >> 1 g5 is 0 in every case. */
    g5 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g3 / (unsigned short)((unsigned short)g3 | 1)) >> 1);
    /* Since g5 is 0 here, this XORs g2 with g2 + g0. */
    g2 ^= (short)(short)((short)(short)((short)(short)g5 + (short)(short)g2) + (short)(short)((short)(short)g5 ^ (short)(short)g0));
    b0 = b3 && !b3;
    g3++;
    b3 = (short)g0 != 0 && (short)g1 != 0;
    for (i1 = 0; i1 < 3; i1++) {
        /* Both choices are nonzero constants, so the first branch runs on all three passes. */
        if ((short)((short)g5 ? (-12904) : (-15879))) {
            g0 += (short)(short)((short)(short)((short)(18115) >= (short)(short)g2) - (short)(short)((short)(short)i1 & (short)(short)g0));
        } else {
            g2 -= (short)(17755);
        }
    }
    if (b1) g5 = (unsigned short)(g5 + 3); else g5 = (unsigned short)(g5 ^ 5);
    g2 &= (short)(short)((short)!(short)g2 ? (short)-(short)(short)g4 : (short)((short)(-22970) >> 5));
    /* f0 returns 0, so g5 becomes 0 after f0's own changes to it. */
    g5 = (unsigned short)f0((signed char)(signed char)((signed char)(signed char)a1[5] / (signed char)((signed char)g1 | 1)), (unsigned char)(unsigned char)g4);
    b3 = !b3;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
