/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:2 g2:1 g3:2 g4:1 g5:2 a0:8 a1:8 bits:1 */
short g0 = (-21456);
short g1 = (27652);
signed char g2 = (127);
short g3;
unsigned char g4;
unsigned short g5;
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
/* f0 returns (g2 > p2's low byte) plus -12 / (g2 | 1). f1 passes 2407, whose low byte is 103, so
   with g2 at 127 the result is 1 + 0 = 1. */
signed char f0(unsigned short p0, signed char p1, short p2)
{
    unsigned char i1, i2, i3;
    p0 = (unsigned short)(unsigned short)g0;
    return (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g2 > (signed char)(signed char)p2) + (signed char)(signed char)((signed char)(-12) / (signed char)((signed char)g2 | 1)));
}
signed char f1(unsigned char p0)
{
    unsigned char i1, i2, i3;
    /* 214 & 7 is 6 and 110 | 1 is 111. f0's result replaces g0. */
    g0 = (short)f0((unsigned short)(unsigned short)!(unsigned short)g1, (signed char)(signed char)((signed char)(signed char)a0[(unsigned char)(214 & 7)] / (signed char)((110) | 1)), (short)(2407));
    /* Only g5's low byte is returned. */
    return (signed char)(signed char)g5;
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* 127 >> 6 is 1, so while g2 keeps its initial value, f1 runs. */
    if ((unsigned short)((unsigned short)(unsigned short)g2 >> 6)) {
        g0 = (short)f1((unsigned char)(unsigned char)a1[(unsigned char)((unsigned char)g1 & 7)]);
    } else {
        /* g0 | 1 keeps the divisor nonzero. */
        g2 ^= (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)g0 % (signed char)((signed char)g0 | 1)) * (signed char)(44));
    }
    g3 -= (short)(short)((short)(short)((short)(short)a0[5] < (short)(short)g5) >= (short)(short)((short)(short)g5 >> 1));
    b0 = 1;
    /* -186 narrows to 70. */
    a1[5] = (signed char)f1((unsigned char)(unsigned char)-(unsigned char)186);
    g0 += (short)(short)g2;
    b2 = b1;
    g0--;
    /* Both arms pick g3, so the condition has no effect on the value. */
    g3 ^= (short)(short)((short)(short)((short)a0[(unsigned char)((unsigned char)g1 & 7)] ? (short)g3 : (short)g3) ^ (short)(short)((short)(short)a0[4] | (short)(short)g4));
    /* b0 was set to 1, so b3 is 1. */
    b3 = b0 || b1;
    g4 ^= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 << 5) | (unsigned char)(unsigned char)((unsigned char)91 % (unsigned char)((unsigned char)g2 | 1)));
    /* The two negations give back g3, so g1 is masked by g3. */
    g1 &= (short)(short)-(short)(short)-(short)(short)g3;
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    for (;;) ;
}
