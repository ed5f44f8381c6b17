/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:1 g3:1 g4:2 g5:2 a0:8 a1:8 bits:1 */
unsigned short g0 = 52094u;
unsigned char g1;
signed char g2;
unsigned char g3 = 242;
short g4;
unsigned short g5 = 28633u;
signed char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
signed char f0(signed char p0, unsigned short p1)
{
    unsigned char i1, i2, i3;
    /* 31 is nonzero, so the first arm always applies and g1 &= g1 * a1[1]. */
    g1 &= (unsigned char)(unsigned char)(31 ? (unsigned char)((unsigned char)(unsigned char)g1 * (unsigned char)(unsigned char)a1[1]) : (unsigned char)((unsigned char)p1 ? (unsigned char)a0[(unsigned char)((unsigned char)g0 & 7)] : (unsigned char)g5));
    if ((unsigned char)p1) {
        /* The divisor ~g5 | 1 is odd, so the modulo never divides by zero. */
        g1 &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)p0 + (unsigned char)(unsigned char)g3) % (unsigned char)((unsigned char)~(unsigned char)(unsigned char)g5 | 1));
    } else {
        g5 ^= (unsigned short)(unsigned short)g4;
    }
    a0[3] |= (signed char)(signed char)((signed char)(-112) >> 2);
    /* g0 is cut to signed char, taken modulo (g1 | 1), and XORed with 82. */
    return (signed char)(signed char)((signed char)(82) ^ (signed char)(signed char)((signed char)(signed char)g0 % (signed char)((signed char)g1 | 1)));
}
unsigned char f1(short p0)
{
    unsigned char i1, i2, i3;
    /* 44 & 7 selects a1[4] and 6 & 7 selects a1[6]. When the two differ, the low byte of g5 is
       used, otherwise g2 << 2. */
    a1[3] &= (unsigned char)(unsigned char)((unsigned char)((unsigned char)(unsigned char)a1[(unsigned char)(44 & 7)] ^ (unsigned char)(unsigned char)a1[(unsigned char)(6 & 7)]) ? (unsigned char)g5 : (unsigned char)((unsigned char)(unsigned char)g2 << 2));
    /* 31 & 7 selects a1[7]. A byte of at most 255 divided by 30451 is 0, so p1 is 0 and f0 takes
       its else branch. */
    g0 = (unsigned short)f0((signed char)(signed char)~(signed char)(signed char)a1[(unsigned char)((unsigned char)g5 & 7)], (unsigned short)(unsigned short)((unsigned short)(unsigned short)a1[(unsigned char)(31 & 7)] / (unsigned short)(30451u | 1)));
    /* 246 << 7 is 31488, exactly 123 * 256, so its low byte is 0. f1 therefore always returns 0. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)246 << 7) * (unsigned char)(unsigned char)~(unsigned char)(unsigned char)g5);
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* The low byte of 49845 is 181, and ORing with g0 cannot clear it. (unsigned char)p1 is
       therefore nonzero and this call takes f0's first branch. */
    g2 = (signed char)f0((signed char)(signed char)((unsigned char)(signed char)g4 << 6), (unsigned short)(unsigned short)((unsigned short)49845u | (unsigned short)(unsigned short)g0));
    /* 31 ^ -59 is 0x1F ^ 0xC5 = 0xDA, which is -38. This overwrites the f0 result stored just
       before, though f0's side effects remain. */
    g2 = (signed char)(signed char)((signed char)(31) ^ (signed char)(-59));
    a1[5] &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[(unsigned char)((unsigned char)g1 & 7)] & (unsigned char)(unsigned char)g0) & (unsigned char)(unsigned char)((unsigned char)(unsigned char)g1 - (unsigned char)(unsigned char)g0));
    b3 = (unsigned char)g3 != 0 && (unsigned char)g1 != 0;
    /* The divisor g4 | 1 is odd and never zero. */
    g4 = (short)f1((short)(short)((short)(short)a0[1] / (short)((short)g4 | 1)));
    /* g0 gains 3 when b3 is set, or is XORed with 5 when b3 is clear. */
    if (b3) g0 = (unsigned short)(g0 + 3); else g0 = (unsigned short)(g0 ^ 5);
    g3++;
    b3 = b2;
    if ((signed char)g4) {
        if ((unsigned short)g3) {
            g4 ^= (short)(short)a1[2];
        } else {
            /* Both arms give an odd divisor: 106 | 1 is 107, and g0 | 1 is odd. */
            a0[0] = (signed char)(signed char)((signed char)(signed char)a0[7] / (signed char)((signed char)((signed char)g2 ? (106) : (signed char)g0) | 1));
        }
    } else {
        /* ORing g4 with itself leaves its low byte, so this tests whether that byte is nonzero. */
        if ((unsigned char)((unsigned char)(unsigned char)g4 | (unsigned char)(unsigned char)g4)) {
            g0 &= (unsigned short)(unsigned short)g4;
        } else {
            /* 61332 | 1 is 61333. g5 is reduced modulo 61333 and then complemented. */
            g5 = (unsigned short)(unsigned short)~(unsigned short)(unsigned short)((unsigned short)(unsigned short)g5 % (unsigned short)(61332u | 1));
        }
    }
    b2 = (unsigned char)g1 != 0 && (unsigned char)g5 != 0;
    /* Only the bits set in 1665 are tested in g1. */
    if ((short)((short)(1665) & (short)(short)g1)) {
        a0[6] -= (signed char)(signed char)g2;
    } else {
        a1[2] &= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)a0[0] + (unsigned char)(unsigned char)g2) ^ (unsigned char)(unsigned char)a1[5]);
    }
    g0--;
    /* g4 gains 3 when b0 is set, or is XORed with 5 when b0 is clear. */
    if (b0) g4 = (short)(g4 + 3); else g4 = (short)(g4 ^ 5);
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
