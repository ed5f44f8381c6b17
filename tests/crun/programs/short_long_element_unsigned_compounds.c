/* Unsigned 3-byte integers (unsigned short long) changed in place at a variable index:
   compound assignments and a decrement, past the edges of the range, in two
   functions so that each fits a page of QEL12. */
/* dump: u:9 */
#include "short_long_cells.h"
a_u24 u[3] = {16777215, 0, 0x123456};
unsigned char i = 2, n = 3;

static void first(void)
{
  V(u[i - 2]) >>= n;
  V(u[i - 1]) ^= V(u[i]);
  V(u[i]) |= 0x800001;
}

void main(void)
{
  first();
  V(u[i]) &= 0xF0F0F0;
  V(u[i - 1])--;
  V(u[i - 2]) += V(u[i]);
  for (;;) ;
}
