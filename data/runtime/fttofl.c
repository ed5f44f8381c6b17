/* A 24-bit floating-point value to the 32-bit format (exact). */
#include "fpglue.h"

double __fttofl(float a)
{
    double r;
    FL_SET(r, FT_BITS(a));
    return r;
}
