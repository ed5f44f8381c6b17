/* The value of a store used by the statement around it, for longs of both signs: at a
   variable index, through pointers, in members, as arguments, conditions and returned
   values, in chains (store_values.h), with values past the top of each range. */
/* dump: sl_a:12 sl_b:12 sl_x:32 sl_y:4 sl_hits:1 ul_a:12 ul_b:12 ul_x:32 ul_y:4 ul_hits:1 */
#include "store_values.h"
#ifdef __QELC__
typedef long i32; typedef unsigned long u32;
#else
typedef int i32; typedef unsigned int u32;
#endif
STORE_VALUES(i32, i32, SAME, sl)
STORE_VALUES(u32, u32, SAME, ul)

void main(void)
{
  sl_run(1, 2, 2147483646L); sl_run(0, 0, -2147483647L - 1); sl_run(2, 1, -1);
  ul_run(1, 2, 4294967294UL); ul_run(0, 0, 0); ul_run(2, 1, 0x80000001UL);
  for (;;) ;
}
