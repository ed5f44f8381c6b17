/* The value of a store used by the statement around it, for words of both signs: at a
   variable index, through pointers, in members, as arguments, conditions and returned
   values, in chains (store_values.h), with values past the top of each range. */
/* dump: si_a:6 si_b:6 si_x:16 si_y:2 si_hits:1 ui_a:6 ui_b:6 ui_x:16 ui_y:2 ui_hits:1 */
#include "store_values.h"
#ifdef __QELC__
typedef int i16; typedef unsigned int u16;
#else
typedef short i16; typedef unsigned short u16;
#endif
STORE_VALUES(i16, i16, SAME, si)
STORE_VALUES(u16, u16, SAME, ui)

void main(void)
{
  si_run(1, 2, 32766); si_run(0, 0, -32768); si_run(2, 1, -1);
  ui_run(1, 2, 65534); ui_run(0, 0, 0); ui_run(2, 1, 0x8001);
  for (;;) ;
}
