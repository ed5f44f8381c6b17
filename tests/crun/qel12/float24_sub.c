/* 24-bit floating-point subtraction on Q12A, one float global changed in place (float_steps.h): an exact difference, then one that cancels to a few bits */
/* dump: c:3 */
#define FLOAT_BYTES 3
#include "float_steps.h"
FLOAT_C(1.5);

void main(void)
{
    STEP(-, -1000.25);
    STEP(-, 1001.7509765625);
    for (;;) ;
}
