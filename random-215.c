/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:1 g3:2 g4:1 g5:1 a0:8 a1:8 bits:1 */
unsigned char g0 = 15;
unsigned short g1;
unsigned char g2;
unsigned short g3;
signed char g4 = (-67);
unsigned char g5;
unsigned char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
signed char f0(short p0, short p1, signed char p2)
{
    unsigned char i1, i2, i3;
    p1 ^= (short)(short)g3;
    /* 223 has every bit but bit 5 set, so g0 grows by its own value minus any bit 5, and the sum
       wraps at 256. */
    g0 += (unsigned char)(unsigned char)((unsigned char)223 & (unsigned char)(unsigned char)g0);
    /* The divisor (-g0) | 1 is odd, so the modulo is always defined. */
    return (signed char)(signed char)((signed char)(signed char)((unsigned char)(signed char)p2 << 2) % (signed char)((signed char)-(signed char)(signed char)g0 | 1));
}
short f1(unsigned short p0, unsigned short p1, signed char p2)
{
    unsigned char i1, i2, i3;
    /* (unsigned char)(-83) is 173, which is -83 again as signed char; a1[5] gets the bits of -83
       that are also set in the low byte of p0. */
    a1[5] = (signed char)(signed char)((signed char)(signed char)((unsigned char)(-83) << 0) & (signed char)(signed char)((signed char)(signed char)p0 >> 0));
    for (i1 = 0; i1 < 2; i1++) {
        /* The second pass ANDs with the same mask and changes nothing. */
        a0[7] &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)p1 >> 4);
    }
    /* When g4 is not negative, g4 >> 7 is 0 and so is the result. */
    return (short)(short)((short)(short)((short)(short)a1[2] >= (short)(short)g0) * (short)(short)((short)(short)g4 >> 7));
}
void main(void)
{
    unsigned char i1, i2, i3;
    g0 |= (unsigned char)(unsigned char)a0[4];
    b2 = 1;
    if ((signed char)g0) {
        /* !(40) is 0, so the OR adds only bits that g4 already has, and g4 is left unchanged. */
        g4 |= (signed char)(signed char)((signed char)(signed char)((signed char)(-48) & (signed char)(signed char)g4) ^ (signed char)(signed char)!(40));
    } else {
        a1[5] ^= (signed char)(signed char)((signed char)(signed char)!(signed char)g5 >> 5);
    }
    b1 = 1;
    a0[5] = (unsigned char)f0((short)(short)((short)(short)g3 + (short)(short)g1), (short)(short)((short)(short)g4 * (short)(1667)), (signed char)(signed char)-(signed char)(signed char)a0[5]);
    /* The negated unsigned value is zero only when a0[5] is 0. */
    if ((unsigned short)-(unsigned short)(unsigned short)a0[5]) {
        g2--;
    } else {
        if ((signed char)g5) {
            a1[3] &= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g5 & (signed char)(signed char)g3) % (signed char)((signed char)((signed char)(signed char)a1[7] % (signed char)((signed char)g1 | 1)) | 1));
        } else {
            a0[3] &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)157 & (unsigned char)(unsigned char)g1) + (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 >> 6));
        }
    }
    /* b3 simply takes the value of b0. */
    b3 = b0 || b0;
    /* The != test stores 0 or 1 in g3. */
    g3 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)g3 ? (unsigned short)g0 : (unsigned short)g5) != (unsigned short)(unsigned short)((unsigned short)(unsigned short)g4 >> 6));
    g5 = (unsigned char)(b0 ? g5 : g3);
    g3 ^= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g2 ^ (unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)g3 & 7)]) ^ (unsigned short)(unsigned short)!(unsigned short)g5);
    b0 = 0;
    /* The product uses the low byte of g0; only bits set in 46976 survive, and those are then
       ANDed into g1. */
    g1 &= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)g4 & 7)] * (unsigned char)(unsigned short)g0) & (unsigned short)46976u);
    /* b0 was cleared above, and g4 has kept -67, so g3 always becomes 65469. */
    g3 = (unsigned short)(b0 ? g3 : g4);
    a1[6]--;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
