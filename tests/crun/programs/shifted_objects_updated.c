/* An object set to itself shifted by a constant and combined with another value:
   x = (x >> k) + y, x = y | (x << k) and the like, for bytes, words and longs of both
   signs at edge values; with the other value reading the object itself (which must see
   it unshifted), and the assignment's value used. The masks keep the host's wider long
   at the target's 32 bits (the target drops them). */
/* dump: b1:1 b2:1 w1:2 w2:2 s1:2 l1:4 l2:4 sl:4 self:2 used:2 acc:2 */
const unsigned short wv[6] = { 0, 1, 0xFFFF, 0x8000, 0x7FFF, 0x00FF };
unsigned char b1, b2;
unsigned short w1, w2, self, used, acc;
short s1;
unsigned long l1, l2;
long sl;
unsigned char i;
void main(void)
{
    unsigned short y, v;
    unsigned long ly;
    b1 = 0xA5;
    w1 = 0x1234;
    s1 = -30000;
    sl = -123456789L;
    self = 0x4321;
    for (i = 0; i < 6; i++) {
        y = wv[i];
        v = wv[5 - i];
        ly = ((unsigned long)y << 16) | v;
        b1 = (b1 << 1) | (unsigned char)((v >> 15) & 1);
        b2 = (unsigned char)y + (b2 >> 3);
        w1 = (w1 >> 1) + y;
        w2 = y ^ (w2 << 4);
        w2 = (w2 << 7) - v;
        s1 = (s1 >> 2) + (short)v;
        l1 = ((l1 >> 1) + ly) & 0xFFFFFFFFul;
        l2 = ((l2 << 3) | (ly & 7)) & 0xFFFFFFFFul;
        l2 = ((l2 >> 9) - ly) & 0xFFFFFFFFul;
        sl = (sl >> 3) + (long)(short)y;
        self = (self >> 1) + (self & 0x0F);
        used = (unsigned short)((acc = (acc << 2) ^ y) + 1);
    }
    for (;;) ;
}
