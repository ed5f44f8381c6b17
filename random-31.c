/* A random program of the code generator's differential test. */
/* dump: g0:1 g1:2 g2:1 g3:2 g4:1 g5:1 a0:8 a1:8 bits:1 */
unsigned char g0;
short g1;
unsigned char g2 = 16;
short g3;
signed char g4 = (101);
unsigned char g5;
unsigned char a0[8];
unsigned char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
unsigned char f0(short p0)
{
    unsigned char i1, i2, i3;
    /* The unsigned char wraps modulo 256; from 16 the first call makes g2 46. */
    g2 += (unsigned char)30;
    for (i1 = 0; i1 < 2; i1++) {
        /* 172 & 7 is 4. Each ! gives 0 or 1, so the difference is -1, 0 or 1, stored as 255, 0 or
           1. */
        a1[0] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)!(unsigned char)g3 - (unsigned char)(unsigned char)!(unsigned char)a0[(unsigned char)(172 & 7)]);
    }
    /* 151 + 98 is 249, which is odd, so ORing it with g5 / (g5 | 1), which is 0 or 1, always
       returns 249. */
    return (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)151 + (unsigned char)98) | (unsigned char)(unsigned char)((unsigned char)(unsigned char)g5 / (unsigned char)((unsigned char)g5 | 1)));
}
unsigned short f1(signed char p0, unsigned char p1, short p2)
{
    unsigned char i1, i2, i3;
    for (i1 = 0; i1 < 4; i1++) {
        /* !57 is 0 and 0 | 1 is 1, and any value % 1 is 0, so a0[4] is set to 0. */
        a0[4] = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 >> 7) % (unsigned char)((unsigned char)!57 | 1));
    }
    /* 49 & 7 picks a1[1]. -6552 as unsigned short is 58984, which masks the product. */
    return (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)a1[(unsigned char)(49 & 7)] * (unsigned char)(unsigned short)p1) & (unsigned short)(unsigned short)-(unsigned short)6552u);
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* With g4 at 101, p0 is !101 = 0 and p1 is 101 | 236 = 237. */
    a0[6] = (unsigned char)f1((signed char)(signed char)!(signed char)g4, (unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 | (unsigned char)236), (short)(short)((short)(short)g1 >> 2));
    b2 = (short)g1 >= (short)g0;
    a1[3] |= (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 + (unsigned char)(unsigned char)g0) + (unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 / (unsigned char)((unsigned char)a0[6] | 1)));
    for (i1 = 0; i1 < 4; i1++) {
        if ((signed char)a1[1]) {
            /* -28345 | -12582 has low 16 bits 0xDFDF, and its complement is 0x2020, so g3 is
               masked with 8224. */
            g3 &= (short)(short)~(short)(short)((short)(-28345) | (short)(-12582));
        } else {
            /* This branch overwrites the loop counter. With g5 at 0 the remainder is 0, so i1 goes
               back to 0 before the increment. */
            i1 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)252 % (unsigned char)((unsigned char)g5 | 1)) << 3);
        }
    }
    /* 122 > 210 is false, so the else branch is taken. */
    if ((unsigned char)((unsigned char)122 > (unsigned char)210)) {
        a0[5] += (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g0 - (unsigned char)(unsigned char)a0[6]) | (unsigned char)(unsigned char)g3);
    } else {
        /* 45 | 1 stays 45, and 200 >> 6 is 3, so g5 gets the two low bits of g2 % 45. */
        g5 = (unsigned char)(unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g2 % (unsigned char)(45 | 1)) & (unsigned char)(unsigned char)((unsigned char)200 >> 6));
    }
    b1 = !b1;
    g5 &= (unsigned char)(unsigned char)g3;
    b1 = (signed char)g4 != 0 && (signed char)g2 != 0;
    /* The division is nonzero only when g5, as signed char, is at least as large in size as g2 |
       1. */
    if ((signed char)((signed char)(signed char)g5 / (signed char)((signed char)g2 | 1))) {
        g0 &= (unsigned char)(unsigned char)g2;
    } else {
        for (i2 = 0; i2 < 2; i2++) {
            /* g0 & 7 keeps the index within a0. */
            g1 -= (short)(short)((short)(short)((short)(short)g2 % (short)((short)g4 | 1)) | (short)(short)((short)a0[(unsigned char)((unsigned char)g0 & 7)] ? (short)g0 : (-3133)));
        }
    }
    /* ~(-20382) is 20381, which is nonzero, so the loop branch runs. */
    if ((short)~(short)(-20382)) {
        for (i2 = 0; i2 < 5; i2++) {
            /* -g2 as unsigned char is 0 only when g2 is 0, so each pass adds 1 only in that case. */
            g5 += (unsigned char)(unsigned char)!(unsigned char)-(unsigned char)(unsigned char)g2;
        }
    } else {
        /* g3 ^ g3 is 0, so this branch would store g5. */
        g1 = (short)(short)((short)((short)(short)g3 ^ (short)(short)g3) ? (short)((short)(short)g5 * (short)(26656)) : (short)g5);
    }
    /* With g4 at 101, -20243 % 101 is -43, and ~(-43) makes g1 42. */
    g1 = (short)(short)~(short)(short)((short)(-20243) % (short)((short)g4 | 1));
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    /* Spins forever, so main never returns. */
    for (;;) ;
}
