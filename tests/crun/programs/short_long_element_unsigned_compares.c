/* Unsigned 3-byte integers (unsigned short long) at variable indexes compared with each
   other and with zero, every pair of the edge values: a bit of a flag word for each
   comparison. */
/* dump: gt:2 le:2 ne:1 */
#include "short_long_cells.h"
a_u24 u[4] = {0, 1, 8388608, 16777215};
unsigned char i, j, ne;
u16 gt, le;

void main(void)
{
  for (i = 0; i < 4; i++)
    for (j = 0; j < 4; j++) {
      gt <<= 1; le <<= 1;
      if (V(u[i]) > V(u[j])) gt |= 1;
      if (V(u[i]) <= V(u[j])) le |= 1;
      if (V(u[j]) != 0) ne++;
    }
  for (;;) ;
}
