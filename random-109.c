/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:2 g3:2 g4:1 g5:1 a0:8 a1:8 bits:1 */
unsigned short g0;
signed char g1;
short g2;
short g3;
unsigned char g4 = 140;
unsigned char g5 = 85;
unsigned char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned short f0(signed char p0)
{
    unsigned char i1, i2, i3;
    /* A signed char cast to unsigned short is 0 to 127 or 65408 to 65535, never 23582, so only the
       first arm can run. */
    if ((unsigned short)((unsigned short)23582u != (unsigned short)(unsigned short)p0)) {
        a1[2] = (signed char)(signed char)g3;
    } else {
        g0 -= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g5 < (unsigned short)(unsigned short)g0) & (unsigned short)(unsigned short)-(unsigned short)(unsigned short)a1[0]);
    }
    g4 -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)(78 ? (unsigned char)g3 : (unsigned char)a0[(unsigned char)((unsigned char)a0[3] & 7)]) & (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 % (unsigned char)((unsigned char)g3 | 1)));
    for (i1 = 0; i1 < 1; i1++) {
        p0 = (signed char)(signed char)g3;
    }
    /* 52047u is nonzero, so this returns g0 - 21289 wrapped to 16 bits. */
    return (unsigned short)(unsigned short)((unsigned short)(unsigned short)(52047u ? (unsigned short)g0 : (unsigned short)g5) - (unsigned short)21289u);
}
signed char f1(short p0)
{
    unsigned char i1, i2, i3;
    /* At main's call g0 is 3 and g1 is 85; 3 * 85 = 255 is -1 as a signed char, so g0 becomes 140
       & 0xFFFF = 140. */
    if ((signed char)((signed char)(signed char)g0 * (signed char)(signed char)g1)) {
        g0 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)g4 & (unsigned short)(unsigned short)p0);
    } else {
        g2 -= (short)(short)~(short)(short)a0[3];
    }
    /* 26 & 7 selects a1[2]; 140 << 2 cut to a byte is 48, not above 0 + 140, so a0[1] is
       unchanged. */
    a0[1] -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 << 2) > (unsigned char)(unsigned char)((unsigned char)(unsigned char)a1[(unsigned char)(26 & 7)] + (unsigned char)(unsigned char)g0));
    /* a0[4] is 0 and 47 << 5 = 1504 has low byte -32, so f1 returns 32. */
    return (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g4 * (signed char)(signed char)a0[4]) - (signed char)(signed char)((unsigned char)(47) << 5));
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* g3 is 0 and g5 is 85, so the first arm runs and f0 is not called here. */
    if ((unsigned char)((unsigned char)(unsigned char)g3 + (unsigned char)(unsigned char)g5)) {
        a0[4] -= (unsigned char)(unsigned char)g3;
    } else {
        g2 = (short)f0((signed char)(signed char)a1[6]);
    }
    b2 = 1;
    a1[4]--;
    if (b2) g0 = (unsigned short)(g0 + 3); else g0 = (unsigned short)(g0 ^ 5);
    /* g3 is 0, so 0 / 1 takes the else arm. */
    if ((short)((short)(short)g3 / (short)((short)g3 | 1))) {
        g0 = (unsigned short)f0((signed char)(signed char)~(signed char)(signed char)g2);
    } else {
        for (i2 = 0; i2 < 1; i2++) {
            a1[4] |= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)i2 * (signed char)(signed char)a1[(unsigned char)((unsigned char)g2 & 7)]) - (signed char)(signed char)((signed char)(signed char)a0[1] + (signed char)(signed char)a1[3]));
        }
    }
    g1 = (signed char)(b0 ? g1 : g5);
    a0[0] = (unsigned char)(unsigned char)g1;
    /* g4 as a signed char is -116; -116 % 77 = -39 and -39 * ~85 = 3354, whose low byte 26 is
       or-ed into a1[3]. */
    a1[3] |= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g4 % (signed char)((76) | 1)) * (signed char)(signed char)~(signed char)(signed char)g5);
    b3 = (unsigned char)g5 != 0 && (unsigned char)g0 != 0;
    a0[2] ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)78 / (unsigned char)((unsigned char)g3 | 1)) < (unsigned char)185);
    b0 = b2 && b2;
    /* g0 is 3 here, so 214 & 3 = 2 divided by 3 is 0 and g5 is cleared. */
    g5 &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)214 & (unsigned char)(unsigned char)g0) / (unsigned char)((unsigned char)((unsigned char)(unsigned char)g2 ^ (unsigned char)(unsigned char)g0) | 1));
    g1 = (signed char)f1((short)(short)a1[4]);
    b3 = b2;
    /* b0, b2 and b3 are set, so bits is 13. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
