/* What the 24-bit floating-point programs share: a value's bits as the upper three bytes
   of an IEEE single pattern (read and set), on the target through its bytes and on the
   host through a float; M(v) is the host's model of the format's rounding (once, to
   nearest with ties to even, from a double); fold() adds a result to a checksum, every
   NaN as one pattern. The crun runner copies the headers beside a program. */
#ifdef _NQC_
#define BYTE(f, i) (((unsigned char *)&(f))[i])
#define BITS(f) (((unsigned long)BYTE(f, 2) << 24) | ((unsigned long)BYTE(f, 1) << 16) | ((unsigned long)BYTE(f, 0) << 8))
#define SETF(f, u) (BYTE(f, 0) = (unsigned char)((u) >> 8), BYTE(f, 1) = (unsigned char)((u) >> 16), BYTE(f, 2) = (unsigned char)((u) >> 24))
#define M(v) (v)
#else
#include <math.h>
#include <string.h>
static unsigned long BITS_of(float f) { unsigned int u; memcpy(&u, &f, 4); return u & 0xFFFFFF00u; }
#define BITS(f) BITS_of(f)
#define SETF(f, u) do { unsigned int v_ = (unsigned int)(u) & 0xFFFFFF00u; memcpy(&(f), &v_, 4); } while (0)
/* the 24-bit format's rounding of an exact (or double-rounded-safe) value */
static float m24(double x)
{
    double a = fabs(x), r;
    if (isnan(x) || isinf(x)) return (float)x;
    if (a < ldexp(1, -126)) r = ldexp(nearbyint(ldexp(a, 141)), -141);
    else { int e; double m = frexp(a, &e); r = ldexp(nearbyint(ldexp(m, 16)), e - 16); }
    if (r >= ldexp(1, 128)) r = INFINITY;
    return (float)(signbit(x) ? -r : r);
}
#define M(v) m24((double)(v))
#endif

#include "float_fold.h"
