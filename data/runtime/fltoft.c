/* A 32-bit floating-point value to the 24-bit format, rounded to nearest. */
#include "fpglue.h"

float __fltoft(double a)
{
    unsigned long v = __fpround24(FL_BITS(a));
    return FT_OF(v);
}
