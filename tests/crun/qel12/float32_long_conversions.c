/* 32-bit floats (--float=32) to and from long on Q12A with three float globals
   (float_operands.h): a long rounded to nearest, both signs truncated toward zero */
/* dump: b:4 c:4 l:4 m:4 */
/* qelc: --float=32 --double=32 */
#define FLOAT_BYTES 4
#include "float_operands.h"
FLOAT_VAR(a, -2500000.75);
FLOAT_VAR(b, 0.0);
FLOAT_VAR(c, 0.0);
long l = 123456789, m;

void main(void)
{
    INIT(a);
    FROM_LONG(b, l);
    l = TO_LONG(a);
    FROM_LONG(c, -l);
    m = TO_LONG(b);
    for (;;) ;
}
