/* 3-byte integers (short long, both signs) changed in place at a variable index: the
   compound assignments, increments and decrements, past the edges of both ranges. */
/* dump: s:9 u:9 */
#include "short_long_cells.h"
a_i24 s[3] = {8388607, -8388607 - 1, -3};
a_u24 u[3] = {16777215, 0, 0x123456};
unsigned char i = 2, n = 3;

void main(void)
{
  V(s[i - 2]) += 1;
  V(s[i - 1]) -= V(s[i]);
  V(s[i]) *= 5;
  V(s[i]) <<= n;
  V(u[i - 2]) >>= n;
  V(u[i - 1]) ^= V(u[i]);
  V(u[i]) |= 0x800001;
  V(u[i]) &= 0xF0F0F0;
  V(u[i - 1])--;
  V(s[i - 1])++;
  for (;;) ;
}
