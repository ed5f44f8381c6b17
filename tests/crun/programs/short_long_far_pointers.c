/* 3-byte integers through pointers to const beside a table of 300 bytes, so that a
   pointer into the tables takes two bytes (short_long_pointer_reads.h). */
/* dump: a:3 b:3 c:3 d:3 u:3 m0:3 m1:3 m2:3 e:3 w0:2 l0:4 wide3:1 */
const unsigned char wide[300] = {1, 2, 3};
unsigned char wide3;
#include "short_long_pointer_reads.h"

void main(void)
{
    reads();
    wide3 = wide[n + 1];
    for (;;) ;
}
