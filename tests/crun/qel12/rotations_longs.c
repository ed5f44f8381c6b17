/* Rotations written with shifts and stored back, longs (rotations.c, split for
   Q12A). */
/* dump: l1:4 l8:4 l31:4 */
#ifdef __QELC__
typedef unsigned long u32;
#else
typedef unsigned int u32;
#endif
u32 l1 = 0x80000001UL, l8 = 0x12345678UL, l31 = 0xC0000003UL;

void main(void)
{
    l1 = (l1 << 1) | (l1 >> 31);
    l8 = (l8 << 8) | (l8 >> 24);
    l31 = (l31 >> 1) | (l31 << 31);
    for (;;) ;
}
