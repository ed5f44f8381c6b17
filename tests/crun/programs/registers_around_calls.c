/* Autos whose lives cross calls: QEL12 holds them in its temporaries between the calls
   (a call changes every temporary) and keeps them in memory across each call, loaded
   after it and stored before the next one where the value is live and changed. Loops
   whose body calls, values changed on one path only, a jump that changes its own
   counter, a chain of calls each with values live across the next call, a long, and
   variables named by one statement. Every value must come out as in memory. */
/* dump: loop_sum:2 loop_count:1 kept:2 paths:2 countdown:2 chain:2 wide:4 one_statement:1 flags:1 steps:2 */
int loop_sum, kept, paths, countdown, chain, steps;
long wide;
unsigned char loop_count, one_statement, flags;
unsigned char seed = 3;

unsigned char bump(unsigned char v) { return v + seed; }

void loop_with_call(void)
{
  unsigned char i, n;
  int sum;
  sum = 0;
  n = 0;
  for (i = 0; i < 6; i++) {
    sum += bump(i);      /* i and sum live across the call */
    sum += i;
    n++;
  }
  loop_sum = sum;
  loop_count = n;
}

void value_across_call(void)
{
  int a;
  unsigned char b;
  a = 1000 + seed;
  a = a + a;
  b = bump(7);           /* a lives across the call unchanged */
  a = a - b;
  a = a + a;
  b = bump(b);           /* and again, changed */
  kept = a + b;
}

void changed_on_one_path(unsigned char k)
{
  int v;
  unsigned char j;
  v = 5;
  for (j = 0; j < 4; j++) {
    if (j & 1) {
      v = v + j;
      v = v * 3;
    } else {
      v += bump(j);      /* the other path calls */
    }
  }
  paths = v + k;
}

void counting_down(void)
{
  unsigned char n;
  int total;
  n = 5;
  total = 0;
  do {
    total += n;
    total += bump(n);
  } while (--n);         /* the loop's jump changes n */
  countdown = total;
}

unsigned char link3(unsigned char x)
{
  unsigned char a;
  a = x + 1;
  a = a + bump(a);
  return a + a;
}

unsigned char link2(unsigned char x)
{
  unsigned char a, b;
  a = x ^ 0x11;
  b = link3(a);
  b = b + a;
  a = link3(b);
  return a + b;
}

int link1(unsigned char x)
{
  int s;
  unsigned char t;
  s = x;
  s = s + s;
  t = link2(x);
  s += t;
  t = link2(t);
  return s + t;
}

void call_chain(void)
{
  int r;
  r = link1(2);
  r = r + link1(seed);
  chain = r;
}

void long_across_call(void)
{
  long l;
  unsigned char i;
  l = 100000;
  for (i = 0; i < 3; i++) {
    l += bump(i);
    l = l + l;
  }
  wide = l;
}

void named_once(void)
{
  unsigned char t, u;
  t = seed + 4;
  if (t > 5)
    one_statement = t + 1;
  for (u = 0; u < 20; u += seed)
    flags++;
}

void straight_steps(void)
{
  unsigned char a, b, c;
  int w;
  a = bump(1);
  b = a + 3;
  c = b ^ a;
  w = c + b;
  w = w + bump(c);
  w = w + a + b;
  steps = w + c;
}

void main(void)
{
  loop_with_call();
  value_across_call();
  changed_on_one_path(9);
  counting_down();
  call_chain();
  long_across_call();
  named_once();
  straight_steps();
  for (;;) ;
}
