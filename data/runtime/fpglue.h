/* The helpers' entry glue: a floating value's bit pattern as a 32-bit IEEE single
   pattern, and back. The 32-bit format is `double' (4 bytes whenever a 32-bit helper is
   called), the 24-bit format `float' (3 bytes whenever a 24-bit helper is called), whose
   bytes are the upper three of the pattern. */
#include "fpcore.h"
#define FL_BITS(x) (*(unsigned long *)&(x))
#define FL_SET(x, v) (*(unsigned long *)&(x) = (v))
#define FT_BYTE(x, i) (((unsigned char *)&(x))[i])
#define FT_BITS(x) (((unsigned long)FT_BYTE(x, 2) << 24) | ((unsigned long)FT_BYTE(x, 1) << 16) | \
                    ((unsigned long)FT_BYTE(x, 0) << 8))
#define FT_SET(x, v) (FT_BYTE(x, 0) = (unsigned char)((v) >> 8), FT_BYTE(x, 1) = (unsigned char)((v) >> 16), \
                      FT_BYTE(x, 2) = (unsigned char)((v) >> 24))
