/* A 3-byte integer (short long) read through a pointer into a constant table in program
   memory, moved by a variable (on the 14-bit family such a pointer may reach RAM as
   well, which the 3-byte rules do not take). */
/* dump: via:3 back:3 */
#include "short_long_cells.h"
const a_i24 t[4] = {-8388607 - 1, 100000, -5, 8388607};
const a_i24 *p;
a_i24 via, back;
unsigned char k = 2;

void main(void)
{
  p = t;
  p += k + 1;
  V(via) = V(*p);
  p -= k;
  V(back) = V(*p);
  for (;;) ;
}
