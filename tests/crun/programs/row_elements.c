/* An element of one row of a two-dimensional array at a variable index, read and
   written, for bytes, words and longs. */
/* dump: rows:12 wrows:8 r:1 w:2 l:4 l0:4 */
unsigned char rows[3][4];
unsigned short wrows[2][2];
long lrows[2][1];
unsigned char i, r;
unsigned short w;
long l, l0;
void main(void)
{
    for (i = 0; i < 4; i++) rows[1][i] = i + 5;
    for (i = 0; i < 4; i++) rows[2][i] = rows[1][i] * 3;
    i = 3;
    r = rows[1][i] + rows[2][i - 1];
    for (i = 0; i < 2; i++) wrows[1][i] = 0x1234 + i;
    i = 1;
    w = wrows[1][i] + wrows[1][0];
    wrows[0][i] = w;
    i = 0;
    lrows[1][i] = 0x11223344L;
    l = lrows[1][i] - 1;
    lrows[0][i] = l;
    l0 = lrows[0][0] ^ lrows[1][0];
    for (;;) ;
}
