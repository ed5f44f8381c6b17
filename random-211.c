/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:1 g3:2 g4:2 g5:1 a0:8 a1:8 bits:1 */
unsigned short g0;
signed char g1;
unsigned char g2;
unsigned short g3;
unsigned short g4;
signed char g5;
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
signed char f0(unsigned short p0, signed char p1, short p2)
{
    unsigned char i1, i2, i3;
    /* This decrement is f0's only change to global state. */
    g2--;
    /* The low three bits of g4 choose the a1 element that is multiplied by a0[6]. */
    return (signed char)(signed char)((signed char)(signed char)((signed char)(68) | (signed char)(signed char)a0[3]) ^ (signed char)(signed char)((signed char)(signed char)a0[6] * (signed char)(signed char)a1[(unsigned char)((unsigned char)g4 & 7)]));
}
short f1(unsigned char p0, short p1)
{
    unsigned char i1, i2, i3;
    /* !g5 is 1 only when g5 is 0. */
    if ((signed char)!(signed char)g5) {
        a1[4] = (signed char)(signed char)-(signed char)(signed char)((signed char)(signed char)g3 - (signed char)(signed char)a1[4]);
    } else {
        /* ~p0 | 1 is odd, so the division is defined for any p0. */
        p0 ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 * (unsigned char)(unsigned char)g1) / (unsigned char)((unsigned char)~(unsigned char)(unsigned char)p0 | 1));
    }
    /* ~(-28664) is 28663, which is nonzero, so the ! makes f1 return 0. */
    return (short)(short)!(short)~(short)(-28664);
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* Keeps only the bits of g1 that are also set in the low byte of g0. */
    g1 &= (signed char)(signed char)g0;
    g3--;
    /* When b3 is clear, g0 takes the zero-extended g2. */
    g0 = (unsigned short)(b3 ? g0 : g2);
    if ((unsigned short)g4) {
        a0[6] &= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)a0[7] & (signed char)(signed char)g1) ^ (signed char)(signed char)((signed char)(signed char)g5 >> 5));
    } else {
        /* Both nested divisors are ORed with 1, so neither can be zero. */
        a1[3] -= (signed char)(signed char)((signed char)(signed char)((signed char)(24) & (signed char)(signed char)g4) / (signed char)((signed char)((signed char)(signed char)a0[(unsigned char)((unsigned char)g3 & 7)] / (signed char)((signed char)a1[(unsigned char)((unsigned char)g5 & 7)] | 1)) | 1));
    }
    for (i1 = 0; i1 < 3; i1++) {
        /* All three passes store the same value: 11484 minus the sign-extended g5, modulo 65536. */
        g0 = (unsigned short)(unsigned short)((unsigned short)11484u - (unsigned short)(unsigned short)g5);
    }
    /* (-34) | 1 is -33, and each modulus is kept nonzero by its OR with 1. */
    a1[2] = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g5 % (signed char)((signed char)g1 | 1)) % (signed char)((signed char)((signed char)(signed char)g3 / (signed char)((-34) | 1)) | 1));
    g1 = (signed char)(b1 ? g1 : g4);
    a1[0] &= (signed char)(signed char)((signed char)(signed char)!(signed char)g5 - (signed char)(signed char)((signed char)(signed char)a0[(unsigned char)((unsigned char)g3 & 7)] ^ (signed char)(signed char)g5));
    b0 = 1;
    /* g2 becomes the bitwise complement of the low byte of g0. */
    g2 = (unsigned char)(unsigned char)~(unsigned char)(unsigned char)g0;
    b1 = 1;
    /* !73 is 0, so the outer else always runs and g2 takes the low byte of g3. */
    if ((unsigned char)!73) {
        if ((unsigned short)((unsigned short)(unsigned short)a0[(unsigned char)((unsigned char)a1[6] & 7)] - (unsigned short)41334u)) {
            g4 += (unsigned short)(unsigned short)-(unsigned short)(unsigned short)g4;
        } else {
            g2 += (unsigned char)(unsigned char)((unsigned char)155 | (unsigned char)(unsigned char)a0[3]);
        }
    } else {
        g2 = (unsigned char)(unsigned char)g3;
    }
    /* Packs the four flags into bits 0..3. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
