/* A signed word to the 24-bit floating-point format. */
#include "fpglue.h"

float __awtoft(int x)
{
    unsigned long m = x;
    unsigned char neg = FP_BYTE(m, 3) & 0x80;
    if (neg)
        m = -m;
    m = __fppack(m, 158, neg | FP_PREC24);
    return FT_OF(m);
}
