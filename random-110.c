/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:2 g3:2 g4:2 g5:1 a0:8 a1:8 bits:1 */
short g0;
signed char g1 = (-87);
short g2 = (-31064);
short g3;
unsigned short g4 = 30321u;
unsigned char g5 = 185;
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(short p0, unsigned short p1, signed char p2)
{
    unsigned char i1, i2, i3;
    /* -31064 & 10661 leaves 160 in g2. */
    g2 &= (short)(10661);
    /* g0 is 0 at main's call, so 2293 % 1 = 0, the divisor is 1 and f0 returns 3065, whose low
       byte makes a1[3] -7. */
    return (short)(short)((short)(3065) / (short)((short)((short)(2293) % (short)((short)g0 | 1)) | 1));
}
signed char f1(short p0)
{
    unsigned char i1, i2, i3;
    g4 ^= (unsigned short)(unsigned short)g3;
    a1[1] = (signed char)(signed char)~(signed char)(signed char)((signed char)(-35) + (signed char)(signed char)g0);
    a0[1] = (signed char)(-123);
    return (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g0 & (signed char)(signed char)a0[(unsigned char)(36 & 7)]) & (signed char)(signed char)((signed char)(signed char)g4 >= (signed char)(signed char)g2));
}
void main(void)
{
    unsigned char i1, i2, i3;
    a1[3] = (signed char)f0((short)(short)((unsigned short)(short)g4 << 7), (unsigned short)(unsigned short)((unsigned short)51202u * (unsigned char)(unsigned short)g3), (signed char)(signed char)((unsigned char)(-60) << 6));
    /* Adding ~22890 subtracts 22891 modulo 65536, taking g4 from 30321 to 7430. */
    g4 += (unsigned short)(unsigned short)~(unsigned short)22890u;
    g2 += (short)(short)!(short)((short)(-6351) == (short)(short)g5);
    /* b3 * 3 - b3 is 2 * b3, and b3 is 0 here. */
    g2 = (short)(g2 + b3 * 3 - b3);
    for (i1 = 0; i1 < 5; i1++) {
        /* !g1 is 0 since g1 is -87, and the indexed elements of a1 are 0, so every pass sets g2 to
           7430. */
        g2 = (short)(short)((short)(short)!(short)g1 ^ (short)(short)((short)(short)g4 | (short)(short)a1[(unsigned char)((unsigned char)g2 & 7)]));
    }
    b2 = (short)g2 <= (short)g0;
    g1 += (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g3 >> 0) * (signed char)(signed char)a0[(unsigned char)((unsigned char)a1[6] & 7)]);
    /* b1 is 0, so g5 becomes 185 ^ 5 = 188. */
    if (b1) g5 = (unsigned char)(g5 + 3); else g5 = (unsigned char)(g5 ^ 5);
    a1[3] = (signed char)(47);
    if (!b3) g3 = (short)(g3 + 3); else g3 = (short)(g3 ^ 5);
    g0 -= (short)(short)g4;
    /* 7430 + 5560 = 12990, or-ed with 9171 & 3 = 3, gives 12991. */
    g0 = (short)(short)((short)(short)((short)(short)g4 + (short)(5560)) | (short)(short)((short)(9171) & (short)(short)g3));
    /* No bit is set, so bits is 0. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
