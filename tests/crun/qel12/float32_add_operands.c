/* 32-bit floating-point (--float=32) addition on Q12A with operands and results in globals of their own (float_operands.h): the first result is an operand of the second */
/* dump: a:4 b:4 c:4 */
/* qelc: --float=32 --double=32 */
#define FLOAT_BYTES 4
#include "float_operands.h"
FLOAT_VAR(a, 1000.25);
FLOAT_VAR(b, -2003.4990234375);
FLOAT_VAR(c, 0.0);

void main(void)
{
    INIT(a);
    INIT(b);
    OP(c, a, +, b);
    OP(a, b, +, c);
    for (;;) ;
}
