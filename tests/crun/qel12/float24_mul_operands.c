/* 24-bit floating-point multiplication on Q12A with operands and results in globals of their own (float_operands.h): the first result is an operand of the second */
/* dump: a:3 b:3 c:3 */
#define FLOAT_BYTES 3
#include "float_operands.h"
FLOAT_VAR(a, 1.1);
FLOAT_VAR(b, -2.25);
FLOAT_VAR(c, 0.0);

void main(void)
{
    INIT(a);
    INIT(b);
    OP(c, a, *, b);
    OP(a, b, *, c);
    for (;;) ;
}
