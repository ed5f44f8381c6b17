/* 32-bit floating-point (--float=32) subtraction on Q12A with operands and results in globals of their own (float_operands.h): one result */
/* dump: a:4 b:4 c:4 */
/* qelc: --float=32 --double=32 */
#define FLOAT_BYTES 4
#include "float_operands.h"
FLOAT_VAR(a, 1.5);
FLOAT_VAR(b, 0.1);
FLOAT_VAR(c, 0.0);

void main(void)
{
    INIT(a);
    INIT(b);
    OP(c, a, -, b);
    for (;;) ;
}
