/* Rotations written with shifts and stored back, bytes and words (rotations.c, split
   for Q12A). */
/* dump: b1:1 b2:1 b4:1 b7:1 w1:2 w8:2 w3:2 a:2 r:2 */
#ifdef __QELC__
typedef unsigned int u16;
#else
typedef unsigned short u16;
#endif
unsigned char b1 = 0x81, b2 = 0x5A, b4 = 0x3C, b7 = 0x96;
u16 w1 = 0x8001, w8 = 0x1234, w3 = 0xF00D, a = 0x8001, r = 0x1234;

void main(void)
{
    b1 = (b1 << 1) | (b1 >> 7);
    b2 = (b2 << 2) | (b2 >> 6);
    b4 = (b4 << 4) | (b4 >> 4);
    b7 = (b7 >> 7) | (b7 << 1);
    b7 = (b7 << 3) | (b7 >> 5);
    w1 = (w1 << 1) | (w1 >> 15);
    w8 = (w8 << 8) | (w8 >> 8);
    w3 = (w3 >> 3) | (w3 << 13);
    a = a << 1 | a >> 15;
    r = r << 4 | r >> 12;
    r = r >> 4 | r << 12;
    for (;;) ;
}
