/* Compiled-stack frames: a chain of calls whose autos and parameters must survive the
   calls below them, and sibling calls whose frames may share bytes. */
/* dump: out1:1 out2:1 out3:1 side:1 total:1 */
unsigned char out1, out2, out3, side, total;

unsigned char leaf(unsigned char a, unsigned char b)
{
  unsigned char t, u;
  t = a + 1;
  u = b + 2;
  return t + u;
}

unsigned char middle(unsigned char a, unsigned char b)
{
  unsigned char keep, more, again;
  keep = a + b;
  more = leaf(a, b);
  again = leaf(b, keep);
  more = more + again;
  return keep + more;
}

unsigned char top(unsigned char a)
{
  unsigned char x, y, z;
  x = a;
  y = a + 3;
  z = middle(x, y);
  out1 = x;
  out2 = y;
  return z;
}

unsigned char sibling(unsigned char v)
{
  unsigned char w;
  w = v + v;
  return w + 1;
}

void main(void)
{
  unsigned char k;
  k = 9;
  out3 = top(k);
  side = sibling(k);
  total = k + out3 + side;
  for (;;) ;
}
