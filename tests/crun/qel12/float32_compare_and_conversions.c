/* Several 32-bit float helpers (--float=32) in one program on Q12A with three
   float globals (float_operands.h): a comparison and the conversions to and from long */
/* dump: c:4 r:1 l:4 */
/* qelc: --float=32 --double=32 */
#define FLOAT_BYTES 4
#include "float_operands.h"
FLOAT_VAR(a, -1.5);
FLOAT_VAR(b, 0.0);
FLOAT_VAR(c, 0.0);
unsigned char r;
long l = 123456789;

void main(void)
{
    INIT(a);
    INIT(b);
    r = REL(a, <, b);
    FROM_LONG(c, l);
    l = TO_LONG(a);
    for (;;) ;
}
