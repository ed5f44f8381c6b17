/* Signed 3-byte integers (short long) at variable indexes compared with each other and
   with a variable, every pair of the edge values: a bit of a flag word for each
   comparison (short_long_element_unsigned_compares.c: the unsigned ones). */
/* dump: lt:2 ge:2 eq:2 */
#include "short_long_cells.h"
a_i24 s[4] = {-8388607 - 1, -1, 0, 8388607};
unsigned char i, j;
u16 lt, ge, eq;
i24 x = -1;

void main(void)
{
  for (i = 0; i < 4; i++)
    for (j = 0; j < 4; j++) {
      lt <<= 1; ge <<= 1; eq <<= 1;
      if (V(s[i]) < V(s[j])) lt |= 1;
      if (V(s[i]) >= V(s[j])) ge |= 1;
      if (V(s[i]) == x) eq |= 1;
    }
  for (;;) ;
}
