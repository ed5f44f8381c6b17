/* 32-bit floating values through pointers to const beside a table of 300 bytes, so that
   a pointer into the tables takes two bytes (float_pointer_reads.h). */
/* qelc: --float=32 --double=32 */
/* dump: a:4 b:4 c:4 d:4 m0:4 m1:4 m2:4 e:4 wide3:1 */
const unsigned char wide[300] = {1, 2, 3};
unsigned char wide3;
#include "float_pointer_reads.h"

void main(void)
{
    reads();
    wide3 = wide[n + 1];
    for (;;) ;
}
