/* 32-bit floating-point subtraction. */
#include "fpglue.h"

double __flsub(double a, double b)
{
    /* Flipping b's sign bit makes the difference a sum with -b. */
    FP_BYTE(b, 3) ^= 0x80;
    FL_SET(a, __fpadd(FL_BITS(a), FL_BITS(b), FP_PREC32));
    return a;
}
