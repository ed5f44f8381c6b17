/* Functions whose autos together take more bytes than any bank has: each auto lies
   within one bank, the frame spread over several; a caller's autos, live across the
   call, keep their values beside the callee's; and a callee called from two places. */
/* dump: r:4 s:4 t:2 */
long r, s;
int t;

long sum3(long p)
{
  long a[10], b[10], c[10];
  int i;
  for (i = 0; i < 10; i++) {
    a[i] = p + i;
    b[i] = a[i] * 2;
    c[i] = b[i] + a[i];
  }
  p = 0;
  for (i = 0; i < 10; i++) p += a[i] - b[i] + 3 * c[i];
  return p;
}

long twice(int k)
{
  long d[12], e[12];
  int i;
  for (i = 0; i < 12; i++) {
    d[i] = (long)k << i;
    e[i] = -d[i];
  }
  s = sum3(k);
  for (i = 0; i < 12; i++) s += d[i] + 2 * e[i];
  return s + d[11];
}

void main(void)
{
  r = sum3(3) + twice(5);
  t = (int)(r ^ s);
  for (;;) ;
}
