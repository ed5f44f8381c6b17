/* A 32-bit float product (--float=32) and a long converted to float in one program on
   Q12A with three float globals (float_operands.h) */
/* dump: a:4 c:4 */
/* qelc: --float=32 --double=32 */
#define FLOAT_BYTES 4
#include "float_operands.h"
FLOAT_VAR(a, 1.1);
FLOAT_VAR(b, -2.25);
FLOAT_VAR(c, 0.0);
long l = -16777217;

void main(void)
{
    INIT(a);
    INIT(b);
    OP(c, a, *, b);
    FROM_LONG(a, l);
    for (;;) ;
}
