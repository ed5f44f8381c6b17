/* A signed word to the 32-bit floating-point format. */
#include "fpglue.h"

double __awtofl(int x)
{
    unsigned long m = x;
    unsigned char neg = FP_BYTE(m, 3) & 0x80;
    double r;
    if (neg)
        m = -m;
    m = __fppack(neg, 158, m, 0, FP_PREC32);
    FL_SET(r, m);
    return r;
}
