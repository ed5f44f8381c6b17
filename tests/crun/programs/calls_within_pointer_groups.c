/* Functions that one pointer may call share one parameter block; one of them that calls
   another of its group (directly, through a third function, or through a pointer of the
   group) keeps its own parameters and autos apart from the callee's. Groups: segments
   measured through a const table, bytes through a variable pointer with a chain of such
   callers, longs with a char beside them, and functions without parameters whose autos
   live across the call. */
/* dump: measures:2 first:2 second:2 bytes:2 longs:4 ticks:2 */
struct seg { int x0, y0, x1, y1; };

int absd(int a, int b) { return a > b ? a - b : b - a; }
int manhattan(const struct seg *s)
{
  int dx = absd(s->x0, s->x1);
  int dy = absd(s->y0, s->y1);
  return dx + dy;
}
int weighted(const struct seg *s)
{
  int m = manhattan(s);
  int k = s->x0 + 1;
  return m * 2 + k + s->y1;
}
int (*const ops[2])(const struct seg *) = { manhattan, weighted };
struct seg segs[2] = {{1, 2, 7, 9}, {3, 4, 10, 1}};
int measures, first, second;

unsigned char add(unsigned char a, unsigned char b) { return a + b; }
unsigned char helper(unsigned char x) { return add(x, 3); }
unsigned char outer(unsigned char a, unsigned char b)
{
  unsigned char t = add(a + 1, b + 1);
  return t + helper(a) + a * 2 + b;
}
unsigned char chain(unsigned char a, unsigned char b) { return outer(b, a) + a - b; }
unsigned char (*pick)(unsigned char, unsigned char);
int bytes;

long lsum(long x, signed char c) { return x + c; }
long (*just_sum)(long, signed char) = lsum;
long lnest(long x, signed char c)
{
  long y = just_sum(x * 3, (signed char)(c + 1));
  return y - x + c;
}
long (*lp)(long, signed char);
long longs;

int ticks;
void tick(void)
{
  int t = ticks + 5;
  ticks = t * 2;
}
void tock(void)
{
  int kept = ticks + 100;
  tick();
  ticks = ticks + kept;
}
void (*const beats[2])(void) = { tick, tock };

void main(void)
{
  unsigned char i;
  for (i = 0; i < 2; i++) measures = measures * 3 + ops[i](&segs[i]);
  first = ops[1](&segs[0]);
  second = weighted(&segs[1]);
  pick = add;
  bytes = pick(1, 2);
  pick = outer;
  bytes = bytes * 5 + pick(5, 6);
  pick = chain;
  bytes = bytes * 7 + pick(9, 4);
  bytes = bytes + chain(2, 1);
  lp = lsum;
  longs = lp(70000L, 3);
  lp = lnest;
  longs = longs * 2 + lp(100000L, -4);
  for (i = 0; i < 4; i++) beats[i & 1]();
  for (;;) ;
}
