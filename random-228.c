/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:1 g2:1 g3:2 g4:2 g5:1 a0:8 a1:8 bits:1 */
signed char g0;
signed char g1;
signed char g2;
short g3 = (8051);
short g4;
signed char g5 = (78);
unsigned char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
/* f0 decrements g4 and a1[7] on every call. It returns 1 only when g0's low byte is 188, and 0
   otherwise. */
unsigned char f0(short p0, short p1, unsigned char p2)
{
    unsigned char i1, i2, i3;
    g4--;
    /* When a0[0] is nonzero the test reads a0[3], otherwise it reads g4. */
    if ((short)((short)a0[0] ? (short)a0[3] : (short)g4)) {
        /* The index p2 & 7 keeps the a1 read inside its eight elements. */
        g3 = (short)(short)((short)(short)-(short)(short)a0[4] & (short)(short)((short)(short)g4 & (short)(short)a1[(unsigned char)((unsigned char)p2 & 7)]));
    } else {
        p1 = (short)(short)g2;
    }
    /* Wraps from 0 to 255. */
    a1[7]--;
    return (unsigned char)(unsigned char)!(unsigned char)((unsigned char)188 ^ (unsigned char)(unsigned char)g0);
}
signed char f1(signed char p0)
{
    unsigned char i1, i2, i3;
    /* 31370 | 1 is 31371, larger than any byte, so the remainder is just a0[3]. p0 is then
       replaced by f0's 0 or 1. */
    p0 = (signed char)f0((short)(short)g4, (short)(short)((short)(short)a0[3] % (short)((31370) | 1)), (unsigned char)(unsigned char)((unsigned char)(unsigned char)a1[7] + (unsigned char)(unsigned char)g2));
    /* The comparison reads g4's low byte as signed char and yields 0 or 1, so g0 keeps at most its
       bit 0. */
    g0 &= (signed char)(signed char)((signed char)(signed char)g4 > (signed char)(-45));
    /* Returns 1 when a0[g3 & 7] shares no bits with 35, otherwise 0. */
    return (signed char)(signed char)!(signed char)((signed char)(signed char)a0[(unsigned char)((unsigned char)g3 & 7)] & (signed char)(35));
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* 18213 minus a byte is at least 17958, so this test is always true. */
    if ((short)((short)(18213) - (short)(short)a1[(unsigned char)((unsigned char)g1 & 7)])) {
        g3 |= (short)(short)g1;
    } else {
        g4 |= (short)(short)((short)(short)((short)(20769) ^ (short)(short)a0[(unsigned char)(121 & 7)]) % (short)((short)((short)(short)g2 >> 1) | 1));
    }
    b2 = 0;
    /* Each of the three f1 calls runs f0 once, so g4 and a1[7] drop by three. */
    for (i1 = 0; i1 < 3; i1++) {
        a1[6] = (unsigned char)f1((signed char)(signed char)((signed char)(signed char)i1 + (signed char)(signed char)g3));
    }
    a1[3] -= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 - (unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g3 & 7)]) | (unsigned char)(unsigned char)((unsigned char)44 / (unsigned char)((unsigned char)g1 | 1)));
    b0 = b3;
    /* 217 | 1 is 217, so the third argument is 1 when a1[7] is at least 217, otherwise 0. */
    g0 = (signed char)f0((short)(short)a0[(unsigned char)((unsigned char)g1 & 7)], (short)(-10715), (unsigned char)(unsigned char)((unsigned char)(unsigned char)a1[7] / (unsigned char)(217 | 1)));
    b0 = b2 && b2;
    /* !g2 is 0 or 1, and a right shift by one makes either 0, so g3 is cleared. */
    g3 &= (short)(short)((short)(short)!(short)g2 >> 1);
    b3 = (signed char)g1 != (signed char)g2;
    for (i1 = 0; i1 < 3; i1++) {
        a0[1] = (unsigned char)f1((signed char)(signed char)((signed char)(signed char)g0 ^ (signed char)(signed char)g5));
    }
    b2 = 0;
    g5 = (signed char)(signed char)g5;
    /* Adds 3 when b0 is set and subtracts 1 when b3 is set. */
    g0 = (signed char)(g0 + b0 * 3 - b3);
    a1[5] ^= (unsigned char)(unsigned char)~(unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 & (unsigned char)(unsigned char)g3);
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
