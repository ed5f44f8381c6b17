/* A random program of the code generator's differential test. */
/* dump: g0:2 g1:1 g2:1 g3:1 g4:2 g5:2 a0:8 a1:8 bits:1 */
unsigned short g0 = 18815u;
signed char g1 = (17);
unsigned char g2;
unsigned char g3;
unsigned short g4;
unsigned short g5;
signed char a0[8];
signed char a1[8];
bit b0, b1, b2, b3;
unsigned char bits;
signed char f0(signed char p0, signed char p1, short p2)
{
    unsigned char i1, i2, i3;
    if ((unsigned short)((unsigned short)(unsigned short)g4 | (unsigned short)(unsigned short)g3)) {
        g5 += (unsigned short)(unsigned short)((unsigned short)((unsigned short)(unsigned short)p2 + (unsigned short)(unsigned short)g2) ? (unsigned short)((unsigned short)52764u | (unsigned short)(unsigned short)p1) : (unsigned short)g2);
    } else {
        g4 = (unsigned short)(unsigned short)g0;
    }
    /* The comparison yields 0 or 1, and the divisor has bit 0 forced on, so it is never zero.
       Because -93 keeps bit 7 set after the OR with a0[4], the divisor is always negative. The
       quotient is therefore 0, or -1 only when the divisor is exactly -1. */
    return (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)a1[(unsigned char)((unsigned char)g4 & 7)] < (signed char)(signed char)g2) / (signed char)((signed char)((signed char)(-93) | (signed char)(signed char)a0[4]) | 1));
}
short f1(signed char p0, unsigned short p1, unsigned short p2)
{
    unsigned char i1, i2, i3;
    /* Both p1 and g2 are cut to signed char before the subtraction. The divisor (p1 - 30) | 1 is
       odd, so it never divides by zero. */
    a0[2] = (signed char)(signed char)((signed char)(signed char)((signed char)(signed char)p1 - (signed char)(signed char)g2) / (signed char)((signed char)((signed char)(signed char)p1 + (signed char)(-30)) | 1));
    g1 += (signed char)(signed char)g2;
    /* ~(-2667) is 2666, so the result is (g1 + 9523) ^ 2666, cut to 16 bits. */
    return (short)(short)((short)(short)((short)(short)g1 + (short)(9523)) ^ (short)(short)~(short)(-2667));
}
void main(void)
{
    unsigned char i1, i2, i3;
    /* !(-85) is 0 and !g2 is 0 or 1. With a0[4] still 0, the third argument is 18514 / 1 = 18514.
       A negative return from f0 sign-extends when stored in g4, so -1 becomes 65535. */
    g4 = (unsigned short)f0((signed char)(signed char)!(-85), (signed char)(signed char)!(signed char)g2, (short)(short)((short)(18514) / (short)((short)a0[4] | 1)));
    b0 = !b0;
    g1 ^= (signed char)(signed char)g2;
    b0 = (signed char)g1 != 0 && (signed char)g2 != 0;
    /* g0 is never assigned, so its low byte stays 127 (18815 - 73*256). 127 % 37 is 16 and !16 is
       0, so g3 |= 0 leaves g3 as it was. */
    g3 |= (unsigned char)(unsigned char)!(unsigned char)((unsigned char)(unsigned char)g0 % (unsigned char)(36 | 1));
    g4 ^= (unsigned short)(unsigned short)((unsigned short)(unsigned short)a1[4] ^ (unsigned short)(unsigned short)((unsigned short)(unsigned short)g2 + (unsigned short)(unsigned short)g4));
    b1 = 1;
    g2--;
    g5 = (unsigned short)(b3 ? g5 : g4);
    /* Only the low bytes of g5 and g4 are compared here. */
    if ((unsigned char)((unsigned char)(unsigned char)g5 <= (unsigned char)(unsigned char)g4)) {
        /* Negating 61637 in unsigned short gives 65536 - 61637 = 3899, which is passed as p1. The
           modulo divisor g4 | 1 is odd, so it is never zero. */
        g4 = (unsigned short)f1((signed char)(signed char)((signed char)(signed char)g5 % (signed char)((signed char)g4 | 1)), (unsigned short)(unsigned short)-(unsigned short)61637u, (unsigned short)(unsigned short)g4);
    } else {
        g1 -= (signed char)(signed char)g3;
    }
    a0[2] += (signed char)(signed char)g0;
    b1 = 1;
    /* The difference is taken in unsigned short and shifted left by one, so the top bit is lost
       when the value is stored back into g4. */
    g4 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g1 - (unsigned short)(unsigned short)g0) << 1);
    /* b0 to b3 are packed into bits 0 to 3, so b0 = 1 and b1 = 1 give bits = 3. */
    bits = b0 + b1 * 2 + b2 * 4 + b3 * 8;
    /* The endless loop keeps main from returning, so the globals keep their final values. */
    for (;;) ;
}
