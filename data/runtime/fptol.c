/* Floating-point value to a 32-bit integer, truncated toward zero. Values from 2^31 up to
   2^32 give the bits of the unsigned value; a NaN gives 0, and a value beyond the range
   0x80000000. */
#include "fpcore.h"

unsigned long __fptol(unsigned long a)
{
    unsigned long m;
    unsigned char k;
    int e = (int)((a >> 23) & 0xFF);
    if (e == 255 && (a & 0x7FFFFFUL))
        return 0;
    if (e < 127)
        return 0;
    if (e > 158 || (e == 158 && (a & FP_SIGN)))
        return FP_SIGN;
    k = (unsigned char)(158 - e);
    m = (a << 8) | FP_SIGN;
    m >>= k;
    if (a & FP_SIGN)
        m = -m;
    return m;
}
