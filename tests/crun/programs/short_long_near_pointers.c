/* 3-byte integers through pointers to const where every table fits the one-byte string
   pointers (short_long_pointer_reads.h). */
/* dump: a:3 b:3 c:3 d:3 u:3 m0:3 m1:3 m2:3 e:3 w0:2 l0:4 */
#include "short_long_pointer_reads.h"

void main(void)
{
    reads();
    for (;;) ;
}
