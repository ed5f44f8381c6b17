/* The value of a store used by the statement around it, for bytes of both signs: at a
   variable index, through pointers, in members, as arguments, conditions and returned
   values, in chains (store_values.h), with values past the top of each range. */
/* dump: sc_a:3 sc_b:3 sc_x:8 sc_y:1 sc_hits:1 uc_a:3 uc_b:3 uc_x:8 uc_y:1 uc_hits:1 */
#include "store_values.h"
STORE_VALUES(signed char, signed char, SAME, sc)
STORE_VALUES(unsigned char, unsigned char, SAME, uc)

void main(void)
{
  sc_run(1, 2, 126); sc_run(0, 0, -128); sc_run(2, 1, -1);
  uc_run(1, 2, 254); uc_run(0, 0, 0); uc_run(2, 1, 85);
  for (;;) ;
}
