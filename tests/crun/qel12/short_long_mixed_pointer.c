/* 3-byte integers (short long) read through a pointer that reaches a constant table in
   program memory and an array in data memory alike: the element pointed at, at a
   constant offset, at a byte index (tripled in W) and at an int index, with the pointer
   at the table and then at the array; the values also compared and widened to a long. */
/* dump: x:6 y:6 lt:1 l:4 */
#include "short_long_cells.h"
const a_i24 ti[3] = {-8388607 - 1, 100000, -5};
a_i24 ri[3] = {-70000, 0x7F0102, 3};
const a_i24 *q;
a_i24 x[2], y[2];
unsigned char k = 1, lt;
unsigned int n = 2;
i32 l;

static void reads(unsigned char s)
{
    V(x[s]) = V(*q) + V(q[k]);
    V(y[s]) = V(q[n]) - V(q[1]);
}

void main(void)
{
    q = ti;
    reads(0);
    lt = V(q[1]) < V(q[n]);
    q = ri;
    reads(1);
    l = V(q[k]);
    for (;;) ;
}
