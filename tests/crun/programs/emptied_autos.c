/* Autos whose every use the per-function pass takes away (constants carried to their
   reads, stores that nothing reads) leave the frame; an auto still named in any way
   (its address taken, a store the pass keeps) keeps its bytes and its value. */
/* dump: folded:2 looped:2 chosen:1 through:2 kept:2 after_call:2 */
int folded, looped, through, kept, after_call;
unsigned char chosen;
unsigned char pick = 1;

int twice(int v) { return v + v; }

void constants_only(void)
{
  int k, m, n;
  unsigned char c;
  k = 5;
  m = k * 3;
  n = m + k;
  c = 9;
  folded = n + twice(c);
}

void in_branches_and_loops(void)
{
  long big;
  int w, total;
  unsigned char i, step;
  big = 100000;
  w = (int)(big / 1000);
  step = 3;
  if (pick)
    step = 3;
  total = 0;
  for (i = 0; i < 4; i++)
    total += w + step;
  looped = total;
  chosen = step;
}

void address_still_taken(void)
{
  int x, v;
  int *p;
  x = 4;
  p = &x;
  v = x;   /* dead: v is stored again before any read */
  v = 1;
  *p = v + 6;
  through = *p;
}

void kept_across_a_call(void)
{
  int a, b;
  a = twice(pick);
  b = 2;
  kept = b + 1;
  after_call = twice(a) + b;
}

void main(void)
{
  constants_only();
  in_branches_and_loops();
  address_still_taken();
  kept_across_a_call();
  for (;;) ;
}
