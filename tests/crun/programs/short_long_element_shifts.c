/* 3-byte integers (short long, both signs) shifted by a variable count and stored at a
   variable index, elements shifted, negated and complemented where they lie, at the
   edges of both ranges. */
/* dump: s:9 u:9 */
#include "short_long_cells.h"
a_i24 s[3] = {-8388607 - 1, 8388607, -2};
a_u24 u[3] = {16777215, 8388608, 1};
unsigned char i = 2, n = 5;
i24 x = -1234567;
u24 y = 0xABCDEF;

void main(void)
{
  V(s[i]) = x << n;
  V(u[i]) = y >> n;
  V(s[i - 1]) = x >> n;
  V(s[i - 2]) = V(s[i - 2]) >> n;
  V(u[i - 1]) = -V(u[i - 1]);
  V(u[i - 2]) = ~V(u[i - 2]);
  for (;;) ;
}
