/* The conversions between the 24-bit float and the 32-bit double (--float=24
   --double=32) over edge values: exact widening, and narrowing rounded to nearest with
   ties to even (the halfway patterns of both parities, the carry into the exponent and
   into the infinity, the subnormal range and its boundary), the zeros, the infinities
   and a NaN, against a host model of the 24-bit format. Each result folds into a
   checksum; a NaN counts as one pattern. */
/* qelc: --float=24 --double=32 */
/* dump: chk_narrow:4 chk_wide:4 chk_back:4 count:2 */
#include "float24_model.h"

#define N 20
const unsigned long edges[N] = {
    0x00000000UL, 0x80000000UL,             /* +0, -0 */
    0x3F800080UL, 0x3F800180UL,             /* halfway above 1 and above 1 + a unit: down, up */
    0x3F800081UL, 0xBF80007FUL,             /* just above and just below halfway */
    0x3FFFFF80UL, 0x7F7FFF80UL,             /* halfway below 2 and below 2^128: carry up */
    0x7F7FFF7FUL, 0x7F7FFFFFUL,             /* just below that; the largest single */
    0x00000080UL, 0x00000180UL, 0x00000081UL, /* halfway between subnormals, both parities; above */
    0x007FFF80UL, 0x807FFFFFUL,             /* up to the smallest normal value, both signs */
    0x00000001UL,                           /* the smallest single subnormal: to 0 */
    0x3DCCCCCDUL,                           /* 0.1 */
    0x7F800000UL, 0xFF800000UL, 0x7FC00000UL, /* the infinities, a NaN */
};
unsigned long chk_narrow, chk_wide, chk_back;
unsigned int count;
float f;
double d, w;

/* a double's IEEE single pattern (read and set) */
#ifdef _NQC_
#define DBITS(x) (*(unsigned long *)&(x))
#define SETD(x, u) (*(unsigned long *)&(x) = (u))
#define WIDE(x) ((double)(x))
#else
static unsigned long DBITS_of(float f) { unsigned int u; memcpy(&u, &f, 4); return u; }
#define DBITS(x) DBITS_of(x)
#define SETD(x, u) do { unsigned int v_ = (unsigned int)(u); float s_; memcpy(&s_, &v_, 4); (x) = s_; } while (0)
#define WIDE(x) ((float)(x))
#endif

/* fold() of float24_model.h for the doubles' 32-bit patterns */
unsigned long fold_pattern(unsigned long chk, unsigned long u)
{
    if ((u & 0x7FFFFFFFUL) > 0x7F800000UL)
        u = 0x7FC00000UL;
    chk ^= u;
    return ((chk << 3) | (chk >> 29)) & 0xFFFFFFFFUL;
}

void main(void)
{
    unsigned char i;
    for (i = 0; i < N; i++) {
        SETD(d, edges[i]);
        f = M(d);
        chk_narrow = fold(chk_narrow, f);
        w = WIDE(f);
        chk_wide = fold_pattern(chk_wide, DBITS(w));
        /* and back: the narrowed value is exact in both */
        f = M(w);
        chk_back = fold(chk_back, f);
        count++;
    }
    for (;;) ;
}
