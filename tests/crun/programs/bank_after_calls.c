/* The bank a function leaves selected is its own: after a call, and at a function's entry,
   the caller selects its bank again (f2 ends in bank 0, main keeps the result in bank 1).
   A random program, reduced. */
/* dump: g0:2 g1:2 g2:2 g3:2 g4:2 g5:1 g6:2 g7:1 g8:2 g9:2 a0:8 a1:8 a2:8 */
unsigned short g0 = 43917u;
short g1;
short g2;
unsigned short g3;
short g4 = (-3887);
signed char g5;
short g6 = (-12589);
unsigned char g7;
short g8;
unsigned short g9 = 59872u;
signed char a0[8];
signed char a1[8];
unsigned char a2[8];
unsigned short f0(unsigned short p0, short p1)
{
    return (unsigned short)(unsigned short)((unsigned short)((unsigned short)g4 ? (unsigned short)((unsigned short)51469u & (unsigned short)33485u) : 32039u) ? (unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)g9 * (unsigned char)2982u) / (unsigned short)((unsigned short)((unsigned short)(unsigned short)g5 != (unsigned short)5635u) | 1)) : (unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)p0 & (unsigned short)(unsigned short)g1) < (unsigned short)(unsigned short)((unsigned short)(unsigned short)g8 / (unsigned short)(1197u | 1))));
}
short f1(unsigned char p0, short p1)
{
    return (short)(short)((unsigned short)(short)((short)(short)p0 % (short)((short)g0 | 1)) << 5);
}
signed char f2(unsigned short p0)
{
    a0[5] = (signed char)f0((unsigned short)15405u, (short)(short)-(short)(short)((short)(short)a2[(unsigned char)(45 & 7)] >> 2));
    return (signed char)(signed char)g6;
}
void main(void)
{
    unsigned char i1, i2, i3;
    g9 += (unsigned short)(unsigned short)~(unsigned short)(unsigned short)((unsigned short)(unsigned short)-(unsigned short)(unsigned short)a0[3] + (unsigned short)(unsigned short)((unsigned short)(unsigned short)g0 ^ (unsigned short)(unsigned short)g6));
    g3 = (unsigned short)f2((unsigned short)(unsigned short)g9);
    for (;;) ;
}
