/* 3-byte integers (short long, both signs) at a variable index: elements read into a
   variable and written from a sum in a loop (past the top of each range), and read as a
   long, a word and a byte. */
/* dump: s:9 u:9 rb:1 rw:2 rl:4 */
#include "short_long_cells.h"
a_i24 s[3] = {8388607, -8388607 - 1, -1};
a_u24 u[3] = {16777215, 8388608, 1};
unsigned char i, rb;
i16 rw;
i32 rl;
i24 x;
u24 y;

void main(void)
{
  for (i = 0; i < 3; i++) {
    x = V(s[i]);
    V(s[i]) = x + 1;
    y = V(u[i]);
    V(u[i]) = y + 1;
    rl += V(s[i]);
    rl ^= V(u[i]);
    rw += (i16)V(s[i]);
    rb ^= (unsigned char)V(u[i]);
  }
  for (;;) ;
}
