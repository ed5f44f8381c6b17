/* 32-bit floating values through pointers to const where every table fits the one-byte
   string pointers (float_pointer_reads.h). */
/* qelc: --float=32 --double=32 */
/* dump: a:4 b:4 c:4 d:4 m0:4 m1:4 m2:4 e:4 */
#include "float_pointer_reads.h"

void main(void)
{
    reads();
    for (;;) ;
}
