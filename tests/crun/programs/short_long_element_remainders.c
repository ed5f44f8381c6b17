/* Signed 3-byte integers (short long) at variable indexes: remainders of each other and
   of a constant stored at a variable index, at the edges of the range (the long helper
   with the operands widened). */
/* dump: s:9 */
#include "short_long_cells.h"
a_i24 s[3] = {-8388607 - 1, 8388607, -7};
unsigned char i = 2;

void main(void)
{
  V(s[i - 2]) = V(s[i - 2]) % V(s[i]);
  V(s[i - 1]) = V(s[i - 1]) % V(s[i]);
  V(s[i]) = V(s[i]) % 3;
  for (;;) ;
}
