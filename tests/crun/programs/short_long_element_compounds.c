/* Signed 3-byte integers (short long) changed in place at a variable index: compound
   assignments, an increment and a decrement, past the edges of the range, in two
   functions so that each fits a page of QEL12. */
/* dump: s:9 */
#include "short_long_cells.h"
a_i24 s[3] = {8388607, -8388607 - 1, -3};
unsigned char i = 2, n = 3;

static void first(void)
{
  V(s[i - 2]) += 1;
  V(s[i - 1]) -= V(s[i]);
  V(s[i]) *= 5;
  V(s[i]) <<= n;
}

void main(void)
{
  first();
  V(s[i - 2]) >>= n;
  V(s[i - 1])++;
  V(s[i])--;
  for (;;) ;
}
