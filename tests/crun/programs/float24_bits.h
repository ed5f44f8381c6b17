/* A 24-bit floating-point value's three bytes as one number, the sign and exponent byte
   highest: on the target through its bytes, on the host from the upper three bytes of a
   float. The crun runner copies the headers beside a program. */
#ifdef _NQC_
#define BYTE(f, k) (((unsigned char *)&(f))[k])
#define BITS(f) (((unsigned long)BYTE(f, 2) << 16) | ((unsigned long)BYTE(f, 1) << 8) | BYTE(f, 0))
#else
#include <string.h>
static unsigned long BITS_of(float f) { unsigned int u; memcpy(&u, &f, 4); return u >> 8; }
#define BITS(f) BITS_of(f)
#endif
