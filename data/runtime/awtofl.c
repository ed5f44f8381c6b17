/* A signed word to the 32-bit floating-point format. */
#include "fpglue.h"

double __awtofl(int x)
{
    unsigned long m = x;
    unsigned char neg = FP_BYTE(m, 3) & 0x80;
    double r;
    if (neg)
        m = -m;
    m = __fppack(m, 158, neg);
    FL_SET(r, m);
    return r;
}
