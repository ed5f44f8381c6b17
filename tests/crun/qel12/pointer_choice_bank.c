/* A byte read through the address of one of two elements, chosen at run time: on QEL12
   loading FSR with that address also selects the element's bank for direct addresses,
   so the function's own bytes (its result, its frame) written after the read must not
   land in the element's bank, over the globals there. */
/* dump: a0:8 a1:8 g5:2 r:2 */
unsigned char g0;
unsigned short g3;
unsigned short g5 = 56116u;
unsigned char a0[8];
signed char a1[8] = { 1, 2, 3, 4, 5, 0, 7, 8 };
signed char r[2];

signed char choose(short p0, unsigned char p1, signed char p2)
{
    unsigned char i1, i2, i3;
    if ((unsigned char)~(unsigned char)g3) {
        a1[6] ^= (signed char)((signed char)(-8) >> 4);
    } else {
        g5 ^= (unsigned short)(g0 != p1) == (unsigned short)(p2 != 0);
    }
    return (signed char)~(g0 ? a1[6] : a1[5]);
}

void main(void)
{
    unsigned char i1, i2, i3;
    a0[5]++;
    g5++;
    r[0] = choose(0, (unsigned char)-(unsigned char)g5, (signed char)~(signed char)(-113));
    g0 = 1;
    r[1] = choose(1, 2, 3);
    for (;;) ;
}
