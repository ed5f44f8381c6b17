/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:1 g3:2 g4:1 g5:2 a0:8 a1:8 bits:1 */
unsigned char g0 = 137;
short g1;
signed char g2;
short g3 = (-8572);
unsigned char g4 = 176;
unsigned short g5 = 29403u;
unsigned char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
short f0(short p0, unsigned short p1, short p2)
{
    unsigned char i1, i2, i3;
    /* p1 and p2 are added as ints and cut to a short before the multiply by the a1 entry that p0's
       low three bits select. */
    g3 ^= (short)(short)((short)(short)((short)(short)p2 + (short)(short)p1) * (short)(short)a1[(unsigned char)((unsigned char)p0 & 7)]);
    p2++;
    /* 8619 == 2376 is 0, so the quotient is 0; OR-ing 1 keeps the divisor (2042 - a0[3]) from
       being zero. */
    return (short)(short)((short)(short)((short)(8619) == (short)(2376)) / (short)((short)((short)(2042) - (short)(short)a0[(unsigned char)(35 & 7)]) | 1));
}
signed char f1(signed char p0, unsigned short p1)
{
    unsigned char i1, i2, i3;
    p0 += (signed char)(signed char)((signed char)(signed char)-(signed char)(signed char)g2 - (signed char)(signed char)((signed char)(signed char)g2 >> 4));
    g2 = (signed char)(signed char)((signed char)(signed char)((signed char)(111) + (signed char)(signed char)g5) | (signed char)(signed char)((signed char)(signed char)p0 / (signed char)((signed char)a0[4] | 1)));
    g4 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 % (unsigned char)((unsigned char)g2 | 1)) != (unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)g4 & 7)] | (unsigned char)(unsigned char)g5));
    /* p0 | p0 is p0 itself, so the result is p0 times 174 (72 + 102), truncated to a signed char. */
    return (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)p0 | (signed char)(signed char)p0) * (signed char)(signed char)((signed char)(72) + (signed char)(102)));
}
void main(void)
{
    unsigned char i1, i2, i3;
    a0[5]++;
    /* !(-80) is 0 and 0 | 1 is 1, so this divides by 1 and subtracts 122 or g1 directly. */
    a1[1] -= (signed char)(signed char)((signed char)(signed char)((signed char)a0[1] ? (122) : (signed char)g1) / (signed char)((signed char)!(-80) | 1));
    /* Both arms are g1, so g1 keeps its value. */
    g1 = (short)(b1 ? g1 : g1);
    if ((signed char)g2) {
        g4 &= (unsigned char)(unsigned char)!(unsigned char)g1;
    } else {
        g3 = (short)f1((signed char)(signed char)g2, (unsigned short)(unsigned short)~(unsigned short)(unsigned short)g1);
    }
    g2 ^= (signed char)(signed char)((signed char)(signed char)a0[(unsigned char)((unsigned char)g1 & 7)] * (signed char)(signed char)((unsigned char)(signed char)g0 << 2));
    /* With b1 clear and g0 still at its starting 137, g0 becomes 140. */
    if (!b1) g0 = (unsigned char)(g0 + 3); else g0 = (unsigned char)(g0 ^ 5);
    a0[5] += (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)g1 & 7)] == (unsigned char)131) == (unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 % (unsigned char)((unsigned char)g3 | 1)));
    if (b0) g3 = (short)(g3 + 3); else g3 = (short)(g3 ^ 5);
    for (i1 = 0; i1 < 4; i1++) {
        for (i2 = 0; i2 < 1; i2++) {
            /* 202 / 15 is 13, and OR-ing the same value again changes nothing, so the four passes
               leave g4 as g4 | g0 | 13. */
            g4 |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 | (unsigned char)(unsigned char)((unsigned char)202 / (unsigned char)(14 | 1)));
        }
    }
    /* Doubles g3, wrapping to 16 bits. */
    g3 += (short)(short)g3;
    /* The complement of the low byte is zero only when g0 is 255, so only then does the else
       branch run. */
    if ((signed char)~(signed char)(signed char)g0) {
        g3 -= (short)(short)((short)(short)((short)(short)a1[5] >> 3) * (short)(short)g2);
    } else {
        a0[6] ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 + (unsigned char)(unsigned char)g5) & (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 - (unsigned char)93));
    }
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
