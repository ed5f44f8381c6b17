/* 24-bit floating-point addition (the default float) on Q12A, one float global changed in place (float_steps.h): an exact sum, then one of the other sign rounded to nearest */
/* dump: c:3 */
#define FLOAT_BYTES 3
#include "float_steps.h"
FLOAT_C(1.5);

void main(void)
{
    STEP(+, 1000.25);
    STEP(+, -2003.4990234375);
    for (;;) ;
}
