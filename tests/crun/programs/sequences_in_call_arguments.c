/* A comma inside a call's argument, under an assignment that makes the argument's value
   (so that the comma is not the argument itself): its left part runs before its right,
   which here changes a variable by what the left part stored. Nested calls make the
   inner call's result a temporary of its own statement. */
/* dump: a1:2 b1:2 c1:2 t1:1 a2:2 d2:1 e2:2 r2:2 a3:2 b3:2 c3:2 r3:2 d4:1 e4:2 c4:2 a4:2 b4:2 f4:1 r4:2 */
unsigned short a1 = 0x1234, b1 = 0x00F0, c1;
unsigned char t1;
unsigned short a2 = 0x1111, e2, r2;
unsigned char d2 = 3;
unsigned short a3 = 0x2222, b3 = 0x7A14, c3, r3;
unsigned short e4 = 0x8421, c4, a4 = 0x0FF0, b4, r4;
unsigned char d4 = 1, f4;
static unsigned short sub(unsigned short x, unsigned short y) { return x - y; }
static unsigned char low(unsigned char x, unsigned char y) { return x ^ y; }
void main(void)
{
    /* b1 |= a1 must see the a1 that the comma's left part stored */
    if (low((unsigned char)sub((c1 = ((a1 = 0x8421), (b1 |= a1))), 0x10), 3))
        t1 = 1;
    r2 = sub((e2 = ((d2 = 7), (a2 += d2))), 1);
    r3 = sub(5, (c3 = ((a3 = 0x0101), (b3 ^= a3))));
    r4 = sub((c4 = ((d4 += 2), (e4 -= d4))), low(1, (unsigned char)(f4 = ((b4 = 0x4444), (a4 &= b4)))));
    for (;;) ;
}
