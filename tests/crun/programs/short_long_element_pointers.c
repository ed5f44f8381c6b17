/* 3-byte integers (short long) through a pointer at a variable index, through the
   pointer alone, and as a member of a structure element at a variable index, read,
   written and changed in place. */
/* dump: s:9 recs:8 r:3 */
#include "short_long_cells.h"
a_i24 s[3] = {-8388607 - 1, 8388607, -5};
struct rec { unsigned char tag; a_i24 v; } recs[2] = {{1, 100000}, {2, -8388607 - 1}};
unsigned char i = 1;
a_i24 *p;
a_i24 r;

void main(void)
{
  p = s;
  V(r) = V(p[i]) + V(*p);
  V(p[i + 1]) = V(p[i - 1]) - 1;
  V(*p) ^= 0x00FFFF;
  V(recs[i].v) = V(recs[i - 1].v) << i;
  V(recs[i - 1].v) += V(p[i]);
  recs[i].tag += i;
  for (;;) ;
}
