/* The 24-bit floating-point helpers over every pair of a table of edge values: the
   zeros of both signs, the smallest and largest subnormals, the smallest normal value,
   values around 1 one unit apart and half a unit (whose sums and products round to
   nearest, ties to even), the largest finite value, the infinities and a NaN; each
   result against a host model of the format (the host computes in double and rounds
   once to 16 significant bits), folded into a checksum per operation (a NaN counts as
   one pattern), and the comparisons as bits. The values are IEEE single patterns whose
   low byte is 0: the format's upper three bytes. */
/* sim: --cycles=200000000 */
/* dump: chk_add:4 chk_sub:4 chk_mul:4 chk_div:4 chk_cmp:4 chk_neg:4 chk_long:4 count:2 */
#define N 24
const unsigned long edges[N] = {
    0x00000000UL, 0x80000000UL,             /* +0, -0 */
    0x00000100UL, 0x00000300UL, 0x807FFF00UL, /* subnormals: the smallest, three of it, the largest (negative) */
    0x00800000UL, 0x80800000UL,             /* the smallest normal values */
    0x3F800000UL, 0xBF800000UL,             /* 1, -1 */
    0x3F800100UL, 0x3F800300UL, 0x3F7FFF00UL, /* 1 + 1 and 3 units, 1 - half a unit */
    0x37800000UL, 0x38000000UL,             /* half a unit of 1 (2^-16), a unit (2^-15) */
    0x3F000000UL, 0x40400000UL, 0xC0200000UL, /* 0.5, 3, -2.5 */
    0x3DCCCD00UL,                           /* 0.1 */
    0x7F7FFF00UL, 0xFF7FFF00UL,             /* the largest finite values */
    0x7F000000UL,                           /* 2^127 */
    0x7F800000UL, 0xFF800000UL,             /* the infinities */
    0x7FC00000UL,                           /* a NaN */
};

#include "float24_model.h"
#include "float_edges.h"

void main(void)
{
    run_pairs();
    for (;;) ;
}
