/* The helpers' entry glue: a floating value's bit pattern as a 32-bit IEEE single
   pattern, and back. The 32-bit format is `double' (4 bytes whenever a 32-bit helper is
   called), the 24-bit format `float' (3 bytes whenever a 24-bit helper is called), whose
   bytes are the upper three of the pattern. An integer becomes a float through
   __fppack, with its magnitude in a long of the helper's frame and its sign tested
   on the long's top byte. */
#include "fpcore.h"
#define FL_BITS(x) (*(unsigned long *)&(x))
#define FL_SET(x, v) (*(unsigned long *)&(x) = (v))
/* A 24-bit value enters as a pattern in the long v (a variable) a byte at a time: shifts
   of a long by 8 would take far more code, and frame bytes for their intermediate values.
   It leaves as the upper three bytes of the pattern's long, read as they stand. */
#define FT_BYTE(x, i) (((unsigned char *)&(x))[i])
#define FT_GET(v, x) (FT_BYTE(v, 0) = 0, FT_BYTE(v, 1) = FT_BYTE(x, 0), FT_BYTE(v, 2) = FT_BYTE(x, 1), \
                      FT_BYTE(v, 3) = FT_BYTE(x, 2))
#define FT_OF(v) (*(float *)&FT_BYTE(v, 1))
