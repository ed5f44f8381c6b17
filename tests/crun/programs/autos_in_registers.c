/* Autos that QEL12 keeps in its temporaries (common memory) while nothing else touches
   them: loop counters and sums of loops whose body calls nothing, a value that lives
   only between two calls, and values that live across a call (a call may change every
   temporary: those stay in memory). Every value must come out as in memory. */
/* dump: sum:2 table:8 mixed:2 between:2 across:2 across_loop:2 nested:2 wide:4 once:1 */
int sum, mixed, between, across, across_loop, nested;
long wide;
unsigned char table[8];
unsigned char once;
const unsigned char source[8] = {3, 1, 4, 1, 5, 9, 2, 6};
unsigned char seed = 7;

unsigned char bump(unsigned char v) { return v + seed; }

void loop_alone(void)
{
  unsigned char i;
  int total;
  total = 0;
  for (i = 0; i < 8; i++) {
    table[i] = source[i] + i;
    total += table[i];
  }
  sum = total;
}

void loop_then_call(void)
{
  unsigned char i, k;
  int acc;
  acc = 1;
  for (i = 0; i < 5; i++)
    acc = acc + acc + i;
  k = bump(3);          /* i is dead here, acc lives across the call (memory) */
  mixed = acc + k;
}

void live_between_calls(void)
{
  unsigned char a, b, c;
  a = bump(1);
  b = a + a;            /* b lives only until the store below */
  c = b ^ 0x5A;
  between = c + bump(2);
}

void live_across_calls(void)
{
  unsigned char a;
  int w;
  unsigned char i;
  a = seed + 2;
  w = 300;
  a = a + bump(a);      /* a and w are read after the call: kept in memory */
  across = a + w;
  w = 0;
  for (i = 0; i < 3; i++)
    w += bump(i);       /* a call in the loop body */
  across_loop = w;
}

void nested_loops(void)
{
  unsigned char i, j;
  int n;
  n = 0;
  for (i = 0; i < 4; i++)
    for (j = i; j < 6; j++)
      n += i * 8 + j;
  nested = n;
}

void long_count(void)
{
  long l;
  unsigned char i;
  l = 70000;
  for (i = 0; i < 3; i++)
    l += 65536;
  wide = l;
}

void used_once(void)
{
  unsigned char a;
  a = bump(5);
  once = seed;
}

void main(void)
{
  loop_alone();
  loop_then_call();
  live_between_calls();
  live_across_calls();
  nested_loops();
  long_count();
  used_once();
  for (;;) ;
}
