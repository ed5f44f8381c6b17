/* 24-bit floating-point value to a 32-bit integer, truncated toward zero (see __fptol). */
#include "fpglue.h"

long __fttol(float a)
{
    unsigned long x;
    FT_GET(x, a);
    return (long)__fptol(x);
}
