/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:1 g3:1 g4:2 g5:2 a0:8 a1:8 bits:1 */
short g0;
unsigned short g1 = 60705u;
signed char g2;
signed char g3 = (-81);
unsigned short g4 = 3761u;
unsigned short g5;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
signed char f0(signed char p0, unsigned char p1, signed char p2)
{
    unsigned char i1, i2, i3;
    /* 197 | 1 is still 197. The remainder of p1 is XORed with p1 itself, and that result is XORed
       into a1[2]. */
    a1[2] ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)p1 % (unsigned char)(197 | 1)) ^ (unsigned char)(unsigned char)p1);
    /* 37 is nonzero, so -7 is chosen. -7 + ~p2 equals -8 - p2. */
    a0[6] = (signed char)(signed char)((signed char)(signed char)((37) ? (-7) : (99)) + (signed char)(signed char)~(signed char)(signed char)p2);
    /* The comparison leaves g1 at 0 or 1; the | 1 keeps the divisor away from zero. */
    g1 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)42001u / (unsigned short)((unsigned short)p1 | 1)) != (unsigned short)(unsigned short)p0);
    /* Returns 1 when the negated low byte of g0, read as signed char, is at most 1. */
    return (signed char)(signed char)((signed char)(signed char)-(signed char)(signed char)g0 <= (signed char)(1));
}
unsigned short f1(signed char p0, short p1, signed char p2)
{
    unsigned char i1, i2, i3;
    /* ORing with 8620 leaves the operand nonzero, so the ! yields 0 and the subtraction removes
       nothing. */
    g1 -= (unsigned short)(unsigned short)!(unsigned short)((unsigned short)(unsigned short)p2 | (unsigned short)8620u);
    /* 78 & 7 selects a0[6], which is read before f0 overwrites it, and 6 | 1 is 7. f0 also sets g1
       to 0 or 1. */
    g0 = (short)f0((signed char)(signed char)((signed char)(-91) >> 3), (unsigned char)(unsigned char)g1, (signed char)(signed char)((signed char)(signed char)a0[(unsigned char)(78 & 7)] / (signed char)((6) | 1)));
    /* An unsigned char shifted right by 7 is 0 or 1, so g1 ends up 0 or 1. */
    g1 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)a1[(unsigned char)((unsigned char)p2 & 7)] >> 7) <= (unsigned short)(unsigned short)((unsigned short)(unsigned short)g4 & (unsigned short)36472u));
    return (unsigned short)(unsigned short)g4;
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* 65301 >> 3 = 8162. */
    g5 = (unsigned short)(unsigned short)((unsigned short)65301u >> 3);
    b3 = 0;
    /* g3 = -81 is nonzero, so g0 takes g2, which is 0. */
    if ((signed char)g3) {
        g0 = (short)(short)((unsigned short)(short)g2 << 0);
    } else {
        g1 ^= (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 ^ (unsigned short)33420u) / (unsigned short)((unsigned short)a1[(unsigned char)(236 & 7)] | 1));
    }
    /* 60705 ^ 3761 = 58256. */
    g1 ^= (unsigned short)(unsigned short)g4;
    /* b3 was just cleared, so g5 becomes 8165. */
    if (!b3) g5 = (unsigned short)(g5 + 3); else g5 = (unsigned short)(g5 ^ 5);
    g0 -= (short)(29157);
    /* !14574 is 0. The low byte of g5 = 8165 is 0xE5, which is -27 as a signed char. */
    g5 = (unsigned short)f1((signed char)(signed char)g5, (short)(short)!(14574), (signed char)(signed char)((signed char)(70) * (signed char)(signed char)g1));
    b3 = 0;
    /* 64 & 7 selects a0[0]. After f1, g0 is 0 or 1, so !g0 is 1 only when g0 is 0. */
    a1[5] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)!(unsigned char)g0 * (unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[(unsigned char)(64 & 7)] / (unsigned char)((unsigned char)g2 | 1)));
    b2 = (signed char)g2 != 0 && (signed char)g1 != 0;
    g5 ^= (unsigned short)(unsigned short)((unsigned short)((unsigned short)(unsigned short)g2 % (unsigned short)(3062u | 1)) ? (unsigned short)((unsigned short)(unsigned short)g4 & (unsigned short)52591u) : (unsigned short)((unsigned short)(unsigned short)a1[7] + (unsigned short)33760u));
    g4 = (unsigned short)(b0 ? g4 : g0);
    /* Shifting by 7 keeps only bit 0 of g3. Since g3 = -81 is odd, the byte is 0x80, and its
       complement makes a1[0] 127. */
    a1[0] = (unsigned char)(unsigned char)~(unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 << 7);
    /* Packs b0..b3 into bits 0..3 of bits. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
