/* Bytes, words, longs and 3-byte values of the other sign converted to 3-byte integers
   (short long, both signs) stored at a variable index, at the edges of their ranges. */
/* dump: s:12 u:12 */
#include "short_long_cells.h"
a_i24 s[4];
a_u24 u[4];
signed char b = -128;
unsigned char ub = 255, i = 3;
i16 w = -32767 - 1;
u16 uw = 65535;
i32 l = -0x7FEDCBAA;

void main(void)
{
  V(s[i]) = b;
  V(s[i - 1]) = w;
  V(s[i - 2]) = l;
  V(s[i - 3]) = ub;
  V(u[i]) = b;
  V(u[i - 1]) = uw;
  V(u[i - 2]) = (u24)l;
  V(u[i - 3]) = (u24)V(s[i - 1]);
  for (;;) ;
}
