/* 24-bit floating-point multiplication on Q12A, one float global changed in place (float_steps.h): an exact product, then one rounded to nearest */
/* dump: c:3 */
#define FLOAT_BYTES 3
#include "float_steps.h"
FLOAT_C(1.5);

void main(void)
{
    STEP(*, -3.0);
    STEP(*, 0.1);
    for (;;) ;
}
