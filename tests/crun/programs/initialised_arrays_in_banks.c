/* dump: g2:1 a0:16 a1:16 a2:16 g4:1 */
/* Initialised arrays of a full bank's size: the start-up copies each with its loop, which
   must stop at the array's end (on the 12-bit family it ran on into the special registers
   and the program never reached main). */
unsigned char g2, g4 = 198;
short a0[8] = {1, 2, 3, 4, 5, 6, 7, 8}, a1[8] = {9, 9, 9, 9, 9, 9, 9, 9};
unsigned short a2[8] = {300, 2};

void main(void)
{
    g2 = (unsigned char)a0[g4 & 7] + (unsigned char)a1[1] + (unsigned char)a2[0];
    for (;;) ;
}
