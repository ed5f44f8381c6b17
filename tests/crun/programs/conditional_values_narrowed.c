/* A conditional whose condition folds to a constant ((x == k) >> 2 is 0) and whose arms
   are words narrowed to a byte, stored into a byte: the random program generator's
   seed 1220 on the 14-bit chips. */
/* dump: g2:1 g3:1 */
unsigned char g2, g3, g4 = 198;
short a0[8] = {1, 2, 3, 4, 5, 6, 7, 8}, a1[8] = {9, 9, 9, 9, 9, 9, 9, 9};
unsigned short a2[8] = {300, 2};

void main(void)
{
    g2 = (unsigned char)(unsigned char)((unsigned char)((unsigned char)(unsigned char)((unsigned char)(unsigned char)g4 == (unsigned char)198) >> 2) ? (unsigned char)a0[(unsigned char)((unsigned char)a1[1] & 7)] : (unsigned char)a2[0]);
    g3 = (unsigned char)((unsigned char)((unsigned char)(g4 != 3) >> 1) ? (unsigned char)a0[g2 & 7] : (unsigned char)a2[1]);
    for (;;) ;
}
