/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:2 g3:2 g4:1 g5:1 a0:8 a1:8 bits:1 */
unsigned char g0 = 207;
signed char g1;
short g2;
unsigned short g3;
signed char g4;
signed char g5;
/* Eight entries each; every computed index below is masked with & 7, so it stays within 0..7. */
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned short f0(unsigned char p0)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 2; i1++) {
        /* 166 & 7 is 6, so each of the two passes adds (g5 ^ p0) + a0[6] to g5, truncated to a
           signed char. */
        g5 += (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g5 ^ (signed char)(signed char)p0) + (signed char)(signed char)a0[(unsigned char)(166 & 7)]);
    }
    g3 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)a0[7] * (unsigned char)(unsigned short)-(unsigned short)(unsigned short)g2);
    /* Only the low 16 bits of g3 << 1 are tested, so this is false just for g3 = 0 or g3 = 32768,
       where 65536 truncates to 0. */
    if ((short)((unsigned short)(short)g3 << 1)) {
        a0[2] = (signed char)(signed char)((signed char)(signed char)~(signed char)(signed char)p0 >> 6);
    } else {
        p0 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)!(unsigned char)g3 | (unsigned char)(unsigned char)((unsigned char)184 % (unsigned char)((unsigned char)g0 | 1)));
    }
    return (unsigned short)(unsigned short)~(unsigned short)(unsigned short)((unsigned short)g3 ? (unsigned short)a1[5] : (unsigned short)g3);
}
unsigned char f1(signed char p0)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 1; i1++) {
        g2 |= (short)(short)((short)(short)g4 / (short)((short)((short)(short)g5 | (short)(short)a1[(unsigned char)((unsigned char)g4 & 7)]) | 1));
    }
    if ((unsigned short)((unsigned short)(unsigned short)g2 >> 3)) {
        /* !131 is 0, so g0 drops by 246, which modulo 256 adds 10 (207 becomes 217). */
        g0 -= (unsigned char)(unsigned char)((unsigned char)246 + (unsigned char)(unsigned char)!131);
    } else {
        g5 += (signed char)(signed char)((signed char)g1 ? (signed char)((signed char)(signed char)a0[(unsigned char)(147 & 7)] >> 4) : (signed char)((signed char)(signed char)g3 < (signed char)(97)));
    }
    /* 237 is 0xED and its complement truncated to 8 bits is 0x12, so f1 returns 18 for any
       argument. */
    return (unsigned char)(unsigned char)~(unsigned char)(unsigned char)((unsigned char)237 << 0);
}
void main(void)
{
    unsigned char i1, i2, i3;
    g3 |= (unsigned short)(unsigned short)g3;
    if (b2) g1 = (signed char)(g1 + 3); else g1 = (signed char)(g1 ^ 5);
    g2 = (short)(short)((short)(short)((short)(short)g5 + (short)(short)a1[(unsigned char)((unsigned char)g1 & 7)]) - (short)(short)((short)(-22445) + (short)(15176)));
    g5 = (signed char)(signed char)((signed char)((signed char)(signed char)g0 * (signed char)(signed char)a1[4]) ? (94) : (signed char)g1);
    /* !g2 is 0 or 1, so a1[4] ends up -1 when g2 is nonzero and -2 when it is zero. */
    a1[4] = (signed char)(signed char)~(signed char)(signed char)!(signed char)g2;
    b1 = !b1;
    a0[2] |= (signed char)(signed char)!(37);
    /* f1 yields 18 whatever it is passed, so g1 is set to 18. */
    g1 = (signed char)f1((signed char)(signed char)~(signed char)(45));
    g0 = (unsigned char)(g0 + b1 * 3 - b3);
    g0 = (unsigned char)f0((unsigned char)(unsigned char)!(unsigned char)g2);
    if (b0) g4 = (signed char)(g4 + 3); else g4 = (signed char)(g4 ^ 5);
    g1 |= (signed char)(signed char)((signed char)(signed char)((signed char)(-62) / (signed char)((signed char)g1 | 1)) | (signed char)(signed char)((signed char)(signed char)a0[6] | (signed char)(107)));
    /* Packs the four flags into bits 0-3, e.g. b1 = 1 and b3 = 1 give 2 + 8 = 10. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
