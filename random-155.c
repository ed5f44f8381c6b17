/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:2 g3:2 g4:1 g5:1 a0:8 a1:8 bits:1 */
unsigned short g0 = 31146u;
short g1;
short g2 = (-24337);
unsigned short g3;
signed char g4;
unsigned char g5;
unsigned char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
signed char f0(signed char p0)
{
    unsigned char i1, i2, i3;
    g2 = (short)(short)((short)(short)((short)(short)g3 >> 7) % (short)((short)((short)(19974) - (short)(10511)) | 1));
    /* Shifting left by 6 in 8 bits keeps only g2's low two bits, so the right side is 0 unless one
       of those is set. */
    return (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g5 & (signed char)(signed char)g1) != (signed char)(signed char)((unsigned char)(signed char)g2 << 6));
}
signed char f1(signed char p0)
{
    unsigned char i1, i2, i3;
    g4 |= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)a1[(unsigned char)((unsigned char)g2 & 7)] + (signed char)(signed char)g4) - (signed char)(signed char)g5);
    g3 -= (unsigned short)(unsigned short)g5;
    /* Subtracting ~g2 adds g2 + 1, so this is (p0 & g2) + g2 + 1 truncated. */
    return (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)p0 & (signed char)(signed char)g2) - (signed char)(signed char)~(signed char)(signed char)g2);
}
void main(void)
{
    unsigned char i1, i2, i3;
    g2 |= (short)(short)((unsigned short)(short)((short)(short)g1 / (short)((short)g3 | 1)) << 4);
    b3 = (short)g1 != 0 && (short)g4 != 0;
    /* 150 is nonzero, so the left operand is g1's low byte; the divisor is kept odd. */
    g5 += (unsigned char)(unsigned char)((unsigned char)(unsigned char)(150 ? (unsigned char)g1 : 151) % (unsigned char)((unsigned char)((unsigned char)(unsigned char)g2 * (unsigned char)(unsigned char)g1) | 1));
    b2 = b0;
    /* ~(-69) is 68, so f1 is called. */
    if ((signed char)~(signed char)(-69)) {
        g5 = (unsigned char)f1((signed char)(signed char)g4);
    } else {
        g0 = (unsigned short)(unsigned short)a0[7];
    }
    b3 = b0 && b0;
    for (i1 = 0; i1 < 4; i1++) {
        if ((unsigned short)!(unsigned short)g5) {
            /* 128 << 5 is 4096, whose low byte is 0, so this XOR leaves g5 at 0. */
            g5 ^= (unsigned char)(unsigned char)((unsigned char)128 << 5);
        } else {
            /* g0 keeps its starting 31146, so the divisor is 31147, larger than 24045, and the
               remainder is 24045 itself. */
            g1 = (short)(short)((short)(short)((short)(24045) % (short)((short)g0 | 1)) - (short)(short)((short)(short)a0[(unsigned char)((unsigned char)a1[(unsigned char)((unsigned char)a1[3] & 7)] & 7)] <= (short)(short)g3));
        }
    }
    a0[5]++;
    for (i1 = 0; i1 < 1; i1++) {
        /* In its single pass i1 is 0, so the test is g4 > 0 and the AND keeps at most bit 0 of the
           a0 entry. */
        g2 &= (short)(short)((short)(short)((short)(short)g4 > (short)(short)i1) & (short)(short)a0[(unsigned char)((unsigned char)g3 & 7)]);
    }
    /* b2 was copied from b0 above, so b0 && !b2 is false and b1 is cleared. */
    b1 = b0 && !b2;
    a1[5] |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 / (unsigned char)((unsigned char)g3 | 1)) / (unsigned char)((unsigned char)((unsigned char)(unsigned char)g2 >= (unsigned char)(unsigned char)g3) | 1));
    b2 = 1;
    a0[6] ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 + (unsigned char)(unsigned char)((unsigned char)g1 ? (unsigned char)g0 : 124));
    b2 = (unsigned char)g5 != 0 && (unsigned char)g2 != 0;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
