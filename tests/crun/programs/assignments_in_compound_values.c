/* Compound assignments whose value is an assignment that the per-function pass knows
   (a chain ending in a constant, a comparison of a copied value): what is left of the
   compound assignment does nothing, and the stores inside it are kept. */
/* dump: g5:1 g8:4 r1:4 g9:4 r2:4 */
#ifdef __QELC__
typedef int i16; typedef long i32; typedef unsigned long u32;
#else
typedef short i16; typedef int i32; typedef unsigned int u32;
#endif
signed char g5 = 7;
u32 g8 = 5, g9 = 5, r1, r2;

void main(void)
{
    u32 l6;
    i32 l3;
    i16 l2 = 3;
    g8 |= (l6 = (g5 = 0));
    r1 = g8 + l6;
    g9 ^= (0x1F20 == (l3 = l2));
    r2 = g9 + l3;
    for (;;) ;
}
