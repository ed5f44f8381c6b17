/* A function handed as an argument to a function-pointer parameter runs a table of
   handlers whose pointers are of another kind (int (*)(int, int), where the callback
   takes a pointer and an int of the same sizes). The target sets merge the parameters of
   one function, so the handlers' pointer seemed to reach the callback itself: the call
   graph had a cycle and the program was refused as recursive (1089). */
/* dump: out:2 total:4 seen:1 */
struct cmd { int (*fn)(int, int); int arg; };
int out;
long total;
unsigned char seen;
static int add(int a, int b) { return a + b; }
static int mul(int a, int b) { seen++; return a * b; }
struct cmd table[3] = {{add, 3}, {mul, -2}, {add, 100}};

static int run(const struct cmd *c, int v) { return c->fn(v, c->arg); }
static int run_rest(const struct cmd *c, int v)
{
  for (; c < table + 3; c++) v = c->fn(v, c->arg);
  return v;
}
static int apply(int (*f)(const struct cmd *, int), int v) { return f(table, v) + f(&table[1], v); }
static long apply_each(int (*f)(const struct cmd *, int), int v)
{
  long s = 0;
  const struct cmd *c;
  for (c = table; c < table + 3; c++) s = s * 1000 + f(c, v);
  return s;
}

void main(void)
{
  out = apply(run, 9) + apply(run_rest, -4);
  total = apply_each(run, 7) + apply_each(run_rest, 5);
  for (;;) ;
}
