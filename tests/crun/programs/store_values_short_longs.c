/* The value of a store used by the statement around it, for 3-byte integers (short long)
   of both signs: at a variable index, through pointers, in members, as arguments,
   conditions and returned values, in chains (store_values.h), with values past the top of
   each range. */
/* dump: s3_a:9 s3_b:9 s3_x:24 s3_y:3 s3_hits:1 u3_a:9 u3_b:9 u3_x:24 u3_y:3 u3_hits:1 */
#include "short_long_cells.h"
#include "store_values.h"
STORE_VALUES(i24, a_i24, V, s3)
STORE_VALUES(u24, a_u24, V, u3)

void main(void)
{
  s3_run(1, 2, 8388606); s3_run(0, 0, -8388607 - 1); s3_run(2, 1, -1);
  u3_run(1, 2, 16777214); u3_run(0, 0, 0); u3_run(2, 1, 0x800001);
  for (;;) ;
}
