/* Comparisons of 24-bit floats (the default) on Q12A with three float globals
   (float_operands.h): every relation, of both signs and of the two zeros, the results
   shifted into one byte */
/* dump: r:1 */
#define FLOAT_BYTES 3
#include "float_operands.h"
FLOAT_VAR(a, -1.5);
FLOAT_VAR(b, 0.0);
FLOAT_VAR(c, -0.0);
unsigned char r;

void main(void)
{
    INIT(a);
    INIT(b);
    INIT(c);
    r = REL(a, <, b);
    r = r << 1 | REL(b, <, a);
    r = r << 1 | REL(b, <=, c);
    r = r << 1 | REL(c, ==, b);
    r = r << 1 | REL(a, >=, c);
    r = r << 1 | REL(a, !=, a);
    r = r << 1 | REL(c, >, a);
    for (;;) ;
}
