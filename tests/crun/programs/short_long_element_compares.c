/* 3-byte integers (short long, both signs) at variable indexes compared with each other,
   with a variable and with zero, every pair of the edge values: a bit of a flag word for
   each comparison. */
/* dump: lt:2 ge:2 gt:2 le:2 eq:2 ne:1 */
#include "short_long_cells.h"
a_i24 s[4] = {-8388607 - 1, -1, 0, 8388607};
a_u24 u[4] = {0, 1, 8388608, 16777215};
unsigned char i, j, ne;
u16 lt, ge, gt, le, eq;
i24 x = -1;

void main(void)
{
  for (i = 0; i < 4; i++)
    for (j = 0; j < 4; j++) {
      lt <<= 1; ge <<= 1; gt <<= 1; le <<= 1; eq <<= 1;
      if (V(s[i]) < V(s[j])) lt |= 1;
      if (V(s[i]) >= V(s[j])) ge |= 1;
      if (V(u[i]) > V(u[j])) gt |= 1;
      if (V(u[i]) <= V(u[j])) le |= 1;
      if (V(s[i]) == x) eq |= 1;
      if (V(u[j]) != 0) ne++;
    }
  for (;;) ;
}
