/* What the 32-bit floating-point programs share: a value's IEEE single pattern (read
   and set), and fold(), which adds a result to a checksum, every NaN as one pattern.
   The crun runner copies the headers beside a program. */
#ifdef _NQC_
#define BITS(f) (*(unsigned long *)&(f))
#define SETF(f, u) (*(unsigned long *)&(f) = (u))
#else
#include <string.h>
static unsigned long BITS_of(float f) { unsigned int u; memcpy(&u, &f, 4); return u; }
#define BITS(f) BITS_of(f)
#define SETF(f, u) do { unsigned int v_ = (unsigned int)(u); memcpy(&(f), &v_, 4); } while (0)
#endif

unsigned long fold(unsigned long chk, float r)
{
    unsigned long u = BITS(r);
    if ((u & 0x7FFFFFFFUL) > 0x7F800000UL)
        u = 0x7FC00000UL;
    chk ^= u;
    return ((chk << 3) | (chk >> 29)) & 0xFFFFFFFFUL;
}
