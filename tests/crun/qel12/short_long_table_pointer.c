/* A 3-byte integer (short long) read through a pointer into a constant table in program
   memory, moved by a variable (short_long_mixed_pointer.c reads through one that reaches
   RAM as well). */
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
