/* 3-byte integers (short long) read from constant tables in program memory: at a
   variable index of both signs' tables, and the first element by the table's name. */
/* dump: r:3 u:3 first:3 sum:4 */
#include "short_long_cells.h"
const a_i24 t[4] = {-8388607 - 1, 100000, -5, 8388607};
const a_u24 ut[3] = {1, 0x800000, 0xFFFFFF};
a_i24 r, first;
a_u24 u;
i32 sum;
unsigned char i, k = 2;

void main(void)
{
  for (i = 0; i < 4; i++)
    sum += V(t[i]);
  V(r) = V(t[k]);
  V(u) = V(ut[k - 1]);
  V(first) = V(t[0]);
  for (;;) ;
}
