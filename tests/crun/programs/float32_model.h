/* What the 32-bit floating-point programs share: a value's IEEE single pattern (read
   and set), M(v), a value in the format, and fold(), which adds a result to a checksum, every NaN
   as one pattern.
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
/* The format is the host's float: a result computed in double is rounded to it once,
   which gives the single-precision result of +, -, * and /. */
#define M(v) ((float)(v))

#include "float_fold.h"
