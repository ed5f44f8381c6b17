/* In f, k and m only feed the store to out, and x is set only through p before it is read. */
int out, via;
void f(void)
{
  int k, m;
  int x, *p;
  k = 5;
  m = k * 3;
  out = m + k;
  p = &x;
  *p = 2;
  via = x;
}
void main(void) { f(); for (;;) ; }
