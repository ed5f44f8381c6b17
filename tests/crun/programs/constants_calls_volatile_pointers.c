/* What the per-function pass must not take for a constant: globals (a call or an
   interrupt may change them), volatile objects, autos whose address is taken and that a
   pointer then writes, and autos a called function changes through a pointer. Autos whose
   value the pass does know stay right across calls. */
/* dump: after_call:2 vol_reads:1 through_ptr:2 callee_ptr:2 kept:2 flags:1 */
int counter, after_call, through_ptr, callee_ptr, kept;
volatile unsigned char port;
unsigned char vol_reads, flags;

void bump(void) { counter += 5; }

void set_via(int *p, int v) { *p = v; }

void calls(void)
{
  int local;
  counter = 10;
  local = 3;
  bump();
  /* counter changed in the call; local did not */
  after_call = counter * 100 + local;
}

void volatiles(void)
{
  unsigned char a, b;
  port = 4;
  a = port;
  port = a + 1;
  b = port;
  vol_reads = a * 16 + b;
}

void pointers(void)
{
  int v, w;
  int *p;
  v = 1;
  p = &v;
  *p = 8;
  through_ptr = v;
  w = 2;
  set_via(&w, 30);
  callee_ptr = w + v;
}

int twice(int a) { return a + a; }

void across_calls(void)
{
  int a, b;
  a = 21;
  b = twice(a);
  kept = a + b + twice(a);
}

void masks(void)
{
  unsigned char f;
  f = 0;
  if (counter > 3)
    f |= 1;
  if (after_call != 0)
    f |= 2;
  flags = f;
}

void main(void)
{
  calls();
  volatiles();
  pointers();
  across_calls();
  masks();
  for (;;) ;
}
