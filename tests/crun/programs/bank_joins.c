/* A comparison whose operands lie in different banks selects a bank on one path only:
   where the paths join, the bank is selected again. A random program, reduced. */
/* dump: g0:1 g1:1 g2:2 g3:2 g4:1 g5:1 g6:2 g7:2 g8:1 g9:1 a0:16 a1:16 a2:16 */
signed char g0;
signed char g1 = (-51);
unsigned short g2;
short g3;
unsigned char g4;
unsigned char g5;
short g6 = (-27160);
unsigned short g7 = 4064u;
signed char g8;
signed char g9 = (70);
short a0[8];
short a1[8];
short a2[8];
short f0(unsigned short p0)
{
    return (short)(short)g0;
    return (short)(short)p0;
}
signed char f2(unsigned short p0)
{
    if ((unsigned char)((unsigned char)(unsigned char)g2 != (unsigned char)(unsigned char)((unsigned char)137 >= (unsigned char)95))) {
    }
    return (signed char)(signed char)((unsigned char)(signed char)((signed char)(signed char)~(signed char)(signed char)g3 - (signed char)(signed char)~(signed char)(signed char)g4) << 6);
}
void main(void)
{
    unsigned char i1, i2, i3;
    g2 = (unsigned short)(unsigned short)((unsigned short)(unsigned short)((unsigned short)(unsigned short)~(unsigned short)(unsigned short)g3 + (unsigned short)16335u) << 7);
    for (i1 = 0; i1 < 3; i1++) {
        for (i2 = 0; i2 < 1; i2++) {
        }
    }
    g6 = (short)(short)((short)(short)g2 * (short)(short)((short)(short)((short)(short)g8 >= (short)(short)g2) >> 2));
    a2[5] += (short)(short)-(short)(short)((short)(short)((short)(short)g6 >> 4) % (short)((short)((short)(short)a1[7] ^ (short)(short)g3) | 1));
    if ((unsigned char)((unsigned char)35 * (unsigned char)(unsigned char)((unsigned char)(unsigned char)g3 * (unsigned char)(unsigned char)g4))) {
    }
    for (;;) ;
}
