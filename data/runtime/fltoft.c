/* A 32-bit floating-point value to the 24-bit format, rounded to nearest. */
#include "fpglue.h"

float __fltoft(double a)
{
    float r;
    unsigned long v = __fpround24(FL_BITS(a));
    FT_SET(r, v);
    return r;
}
