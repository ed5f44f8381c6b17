/* A signed word to the 32-bit floating-point format. */
#include "fpglue.h"

double __awtofl(int x)
{
    double r;
    unsigned long v = __fppack(x < 0, 158, x < 0 ? -(unsigned long)x : (unsigned long)x, 0, FP_PREC32);
    FL_SET(r, v);
    return r;
}
