/* The reads that short_long_near_pointers.c and short_long_far_pointers.c make: 3-byte integers
   of both signs through a pointer that reaches only tables in program memory (moved by a
   variable, at a constant offset, at a byte and an int index) and through one that
   reaches a table and an array in data memory alike; and, as such a pointer is in the
   program, tables read by their names (the first element, a variable index). */
#include "short_long_cells.h"
const a_i24 ti[4] = {-8388607 - 1, 100000, -5, 8388607};
const a_u24 tu[3] = {0xFFFFFF, 0x123456, 0x800001};
a_i24 ri[3] = {-70000, 0x7F0102, 3};
a_i24 a, b, c, d, m0, m1, m2;
a_u24 u;
a_i24 e;
const u16 tw[2] = {0x1234, 0xFEDC};
const i32 tl[2] = {100000, -3};
u16 w0;
i32 l0;
const a_i24 *p;
const a_u24 *pu;
unsigned char k = 1;
unsigned int n = 2;

static i24 mixed(const a_i24 *q, unsigned char j, unsigned int w)
{
    return V(*q) + V(q[1]) - V(q[j]) + V(q[w]);
}

static void reads(void)
{
    p = ti;
    p += k;
    V(a) = V(*p);
    V(b) = V(p[1]) + V(p[k]);
    V(c) = V(p[n]);
    p -= k;
    V(d) = V(*p);
    pu = tu + k;
    V(u) = V(*pu) + V(pu[-1]);
    V(m0) = mixed(ti, k, n);
    V(m1) = mixed(ri, k + 1, n - 1);
    V(m2) = mixed(ti + 1, 0, 2);
    V(e) = V(ti[n]) + V(ti[0]) + V(tu[k]);
    w0 = tw[0];
    l0 = tl[0];
}
