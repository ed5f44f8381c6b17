/* 32-bit floating-point value to a 32-bit integer, truncated toward zero (see __fptol). */
#include "fpglue.h"

long __fltol(double a)
{
    return (long)__fptol(FL_BITS(a));
}
