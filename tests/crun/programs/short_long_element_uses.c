/* 3-byte integers (short long, both signs) at a variable index as arguments and
   results, tested in conditions and a switch, incremented for their value and indexed by
   a call's result (the tests in a function of their own, so that each fits a page of
   QEL12). */
/* dump: s:9 u:9 x:3 r:1 */
#include "short_long_cells.h"
a_i24 s[3] = {1, -2, 8388607};
a_u24 u[3] = {16777215, 0, 6};
unsigned char i = 1, j = 2, r;
i24 x;

static i24 twice(i24 v) { return v + v; }
static i24 pick(unsigned char k) { return V(s[k]); }
static unsigned char last(void) { return 2; }

static void tests(void)
{
  if (V(s[i])) r++;
  if (!V(u[i])) r += 2;
  if (V(s[i]) < 0 && V(u[j]) > 5) r += 4;
  switch (V(s[j])) { case 8388607: r += 8; break; default: r += 16; }
}

void main(void)
{
  x = twice(V(s[i])) + pick(j);
  tests();
  x += V(s[i])++;
  V(u[last()]) = x;
  for (;;) ;
}
