/* A 24-bit floating-point value to the 32-bit format (exact). */
#include "fpglue.h"

double __fttofl(float a)
{
    double r;
    FT_GET(r, a);
    return r;
}
