/* Operations made by run-time helpers whose operand is an element of 3 or 5 bytes at a
   variable index through a pointer (the index is multiplied by the word helper, whose
   call then lies inside the operation's helper call): long members of 5-byte
   structures divided, multiplied and taken modulo, a word member of a 3-byte structure
   divided, and 3-byte integers multiplied and divided. */
/* dump: x:4 x2:4 x3:4 ux:4 w:2 w2:2 z:3 z2:3 */
#include "short_long_cells.h"
struct rec { i32 l; unsigned char c; } rs[3] = {{100000, 1}, {-77, 2}, {123457, 3}};
struct urec { unsigned long l; unsigned char c; } us[2] = {{4000000000UL, 1}, {65537UL, 2}};
struct wrec { i16 v; unsigned char c; } ws[3] = {{-3000, 1}, {7, 2}, {29999, 3}};
a_i24 sl[3] = {100, -7, 300};
struct rec *rp;
struct urec *up;
struct wrec *wp;
a_i24 *slp;
i32 x, x2, x3;
unsigned long ux;
i16 w, w2;
i24 z, z2;
unsigned char k = 2, j = 1;
unsigned int n = 1;

void main(void)
{
    rp = rs;
    up = us;
    wp = ws;
    slp = sl;
    x = rp[k].l / 3;
    x2 = rp[k].l * rp[j].l;
    x3 = rs[k].l % rp[n].l;
    ux = up[0].l / up[n].l;
    w = wp[k].v / wp[j].v;
    w2 = -wp[0].v % wp[n].v;
    z = V(slp[k]) * V(slp[j]);
    z2 = V(slp[n]) / V(slp[0]) + V(slp[k]) / 7;
    for (;;) ;
}
