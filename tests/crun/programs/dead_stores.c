/* Stores that no later statement reads are dropped by the per-function pass; the effects of
   what they stored (calls, stores inside the value) stay, and a store read on some path,
   in a later loop pass or by a later call's argument is kept. */
/* dump: calls_made:1 path_value:2 loop_value:2 arg_value:2 inner:2 last:2 */
unsigned char calls_made;
int path_value, loop_value, arg_value, inner, last;
unsigned char which = 1;

int count_call(int v)
{
  calls_made++;
  return v;
}

void unused_results(void)
{
  int a, b;
  a = count_call(4);   /* a is never read: the call stays */
  a = 6;
  b = a + 1;
  b = 2;               /* the store above is dead */
  last = b;
}

void on_some_path(void)
{
  int v;
  v = 11;
  if (which)
    path_value = v;
  v = 12;
  path_value += v;
}

void in_loops(void)
{
  int v, total;
  unsigned char i;
  total = 0;
  v = 0;
  for (i = 0; i < 4; i++) {
    total += v;   /* reads the store of the previous pass */
    v = i * 3;
  }
  loop_value = total;
}

void as_argument(void)
{
  int v, w;
  v = 9;
  w = count_call(v);
  v = w + 1;
  arg_value = count_call(v);
}

void nested_store(void)
{
  int x, y;
  y = 0;
  x = (y = 5) + 2;  /* x is dead, the store to y inside is not */
  inner = y;
}

void main(void)
{
  unused_results();
  on_some_path();
  in_loops();
  as_argument();
  nested_store();
  for (;;) ;
}
