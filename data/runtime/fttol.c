/* 24-bit floating-point value to a 32-bit integer, truncated toward zero (see __fptol). */
#include "fpglue.h"

long __fttol(float a)
{
    return (long)__fptol(FT_BITS(a));
}
