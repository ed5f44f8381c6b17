/* Constants that the per-function pass carries from a store to later reads: through
   straight code, into both arms of a branch, around loops whose counters change, across
   labels reached by goto and a switch, and into compound assignments. A value that differs
   on two paths or changes in a loop must be read from memory. */
/* dump: straight:2 arms:2 loop_sum:2 loop_count:1 joined:2 jumped:2 switched:2 compound:4 shifted:2 signs:2 chars:1 */
int straight, arms, loop_sum, joined, jumped, switched, shifted, signs;
unsigned char loop_count, chars;
long compound;
unsigned char pick = 2;

void straight_line(void)
{
  int a, b, c;
  a = 12;
  b = a * 3;
  c = b - a;
  a = c + 1;
  straight = a + b + c;
}

void both_arms(unsigned char which)
{
  int k, v;
  k = 40;
  if (which)
    v = k + 1;
  else
    v = k - 1;
  arms = v + k;
}

void loops(void)
{
  int sum, step;
  unsigned char i;
  sum = 0;
  step = 3;
  for (i = 0; i < 10; i++) {
    sum += step;
    if (i == 4)
      step = 5;
  }
  loop_sum = sum;
  loop_count = i;
}

void joins(unsigned char which)
{
  int v, w;
  v = 7;
  w = 7;
  if (which)
    v = 9;
  /* v is 7 or 9 here; w is 7 on both paths */
  joined = v * 10 + w;
}

void gotos(unsigned char n)
{
  int v;
  v = 1;
again:
  v = v + v;
  if (--n)
    goto again;
  jumped = v;
}

void switches(unsigned char n)
{
  int v;
  v = 100;
  switch (n) {
  case 1:
    v = 5;
    break;
  case 2:
    v += 20;
    break;
  default:
    break;
  }
  switched = v;
}

void compounds(void)
{
  long x;
  int s;
  signed char t;
  unsigned char u;
  x = 1000;
  x *= 70;
  x -= 3;
  x |= 0x100000L;
  x ^= 5;
  compound = x;
  s = 1;
  s <<= 9;
  s >>= 2;
  s %= 100;
  shifted = s;
  t = -100;
  t -= 100;          /* wraps in a signed char */
  s = t;
  s /= 7;
  signs = s;
  u = 250;
  u += 10;
  u &= 0xF3;
  chars = u;
}

void main(void)
{
  straight_line();
  both_arms(pick);
  both_arms(0);
  arms += 1000;
  both_arms(1);
  loops();
  joins(pick);
  gotos(5);
  switches(pick);
  compounds();
  for (;;) ;
}
