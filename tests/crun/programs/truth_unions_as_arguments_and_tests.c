/* The "|" of two truths, which the simplifier makes a "||" once a store in one of them
   went in front: as a call's argument, in the test of a jump and in a returned value. */
/* dump: r:2 p18:4 t:2 u:1 v:2 */
long s2 = 500, p18 = 9, g3 = 3;
int r, t = 1, v;
unsigned char u;

long dv(void) { return s2; }
int rsh(int x) { r += x + 1; return x; }

int both(long k)
{
  return (dv() > k) | ((p18 = 0) < g3);
}

void main(void)
{
  rsh((dv() > 0x183) | ((p18 = 0) < g3));
  p18 = 5;
  if (((dv() > 0x183) | ((p18 = 0) < g3)) == t) u = 1;
  p18 = 6;
  if (((dv() > 0x1000) | ((p18 = 0) > g3)) != 0) u += 2;
  v = both(1000) + 2 * both(10);
  for (;;) ;
}
