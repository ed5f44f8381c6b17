/* 32-bit floating-point addition (--float=32) on Q12A, one float global changed in place (float_steps.h): a sum of 25 significant bits, rounded to nearest even */
/* dump: c:4 */
/* qelc: --float=32 --double=32 */
#define FLOAT_BYTES 4
#include "float_steps.h"
FLOAT_C(1.5);

void main(void)
{
    STEP(+, 16777216.0);
    for (;;) ;
}
