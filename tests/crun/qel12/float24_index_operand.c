/* A 24-bit floating multiplication on Q12A whose operand is an element at a variable
   index through a pointer (a 3-byte element: the code rules take the tripled index).
   One such operation is what the helper's frame leaves room for; the product is exact
   in the format. */
/* dump: a:3 */
float rf[2] = {0.375, 3.0};
float *fp;
float a = -2.5;
unsigned char k = 1;

#ifndef _NQC_
#include <string.h>
/* the host's float as the target's three bytes: its upper three, lowest first */
static void as_target(float *f)
{
    unsigned int u;
    memcpy(&u, f, 4);
    u >>= 8;
    memcpy(f, &u, 4);
}
#endif

void main(void)
{
    fp = rf;
    a = fp[k] * a;
#ifndef _NQC_
    as_target(&a);
#endif
    for (;;) ;
}
