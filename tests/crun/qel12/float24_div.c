/* 24-bit floating-point division on Q12A, one float global changed in place (float_steps.h): a quotient rounded to nearest, an exact one of the other sign */
/* dump: c:3 */
#define FLOAT_BYTES 3
#include "float_steps.h"
FLOAT_C(1.5);

void main(void)
{
    STEP(/, 3.0);
    STEP(/, -0.125);
    for (;;) ;
}
