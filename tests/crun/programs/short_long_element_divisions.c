/* 3-byte integers (short long, both signs) at variable indexes divided by each other and
   by a constant, quotients and remainders stored at a variable index, at the edges of
   both ranges (the long helpers with the operands widened). */
/* dump: s:9 u:9 */
#include "short_long_cells.h"
a_i24 s[3] = {-8388607 - 1, 8388607, -7};
a_u24 u[3] = {16777215, 8388609, 5};
unsigned char i = 2;

void main(void)
{
  V(s[i - 2]) = V(s[i - 2]) / V(s[i]);
  V(s[i - 1]) = V(s[i - 1]) % V(s[i]);
  V(s[i]) = V(s[i]) / 3;
  V(u[i - 2]) = V(u[i - 2]) / V(u[i - 1]);
  V(u[i - 1]) = V(u[i - 1]) % V(u[i]);
  V(u[i]) = V(u[i]) / 2;
  for (;;) ;
}
