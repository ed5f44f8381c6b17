/* Unsigned 3-byte integers (unsigned short long) at variable indexes divided by each
   other and by a constant, quotients and remainders stored at a variable index, at the
   top of the range (the long helpers with the operands widened). */
/* dump: u:9 */
#include "short_long_cells.h"
a_u24 u[3] = {16777215, 8388609, 5};
unsigned char i = 2;

void main(void)
{
  V(u[i - 2]) = V(u[i - 2]) / V(u[i - 1]);
  V(u[i - 1]) = V(u[i - 1]) % V(u[i]);
  V(u[i]) = V(u[i]) % 3;
  for (;;) ;
}
