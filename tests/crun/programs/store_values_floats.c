/* The value of a store used by the statement around it, for floating values (24 bits):
   at a variable index, through pointers, in members, as arguments, conditions and
   returned values, in chains (store_values.h); every value exact in the format. */
/* sim: --cycles=20000000 */
/* dump: fl_o:60 fl_hits:1 */
#include "float24_bits.h"
#include "store_values.h"
#ifdef __QELC__
typedef unsigned long u32;
#else
typedef unsigned int u32;
#endif
STORE_VALUES(float, float, SAME, fl)
u32 fl_o[15];

void main(void)
{
  unsigned char k;
  float f;
  fl_run(1, 2, 1.5f); fl_run(0, 0, -2.25f); fl_run(2, 1, 0.0f); fl_run(1, 0, 40.125f);
  for (k = 0; k < 3; k++) {
    f = fl_a[k]; fl_o[k] = BITS(f);
    f = fl_b[k]; fl_o[3 + k] = BITS(f);
  }
  for (k = 0; k < 8; k++) {
    f = fl_x[k]; fl_o[6 + k] = BITS(f);
  }
  f = fl_y; fl_o[14] = BITS(f);
  for (;;) ;
}
