/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:2 g3:1 g4:2 g5:1 a0:8 a1:8 bits:1 */
signed char g0;
short g1 = (-26432);
short g2;
signed char g3;
short g4;
unsigned char g5;
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(short p0, short p1, unsigned char p2)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 2; i1++) {
        /* The result depends only on g2, so both passes write the same value: 1 when g2 is -2229,
           else 0. */
        g4 = (short)(short)!(short)((short)(2229) + (short)(short)g2);
    }
    for (i1 = 0; i1 < 1; i1++) {
        g3 = (signed char)(signed char)p0;
    }
    return (short)(short)((short)(short)((short)(-15216) + (short)(short)g3) % (short)((short)p0 | 1));
}
unsigned short f1(signed char p0)
{
    unsigned char i1, i2, i3;
    /* (unsigned char)(-46) is 210, and 210 << 1 = 420 (0x1A4) keeps only 0xA4 as the mask. */
    g0 += (signed char)(signed char)((signed char)(signed char)g2 & (signed char)(signed char)((unsigned char)(-46) << 1));
    return (unsigned short)(unsigned short)g2;
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* A signed char can never equal 19928, so g4 |= 0 leaves g4 unchanged. */
    g4 |= (short)(short)((short)(19928) == (short)(short)a0[(unsigned char)((unsigned char)g0 & 7)]);
    b3 = !b3;
    /* !27939 is 0, so g2 becomes 0 and the next line makes it 1. */
    g2 = (short)(short)((short)(short)!(27939) / (short)((-3024) | 1));
    g2++;
    b1 = b3 && !b0;
    a0[3]--;
    g0 = (signed char)(b1 ? g0 : g5);
    /* g2 is 1 here, so the first argument is a1[4]. */
    g1 = (short)f0((short)(short)((short)g2 ? (short)a1[4] : (short)g4), (short)(short)g1, (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 << 6));
    g3 ^= (signed char)(signed char)((signed char)(signed char)((signed char)(-9) | (signed char)(signed char)g1) & (signed char)(signed char)-(signed char)(26));
    a1[6] += (signed char)(signed char)g0;
    b0 = (signed char)g3 >= (signed char)g2;
    a0[1] += (signed char)(signed char)((signed char)(26) ^ (signed char)(signed char)((signed char)(-24) >> 5));
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
