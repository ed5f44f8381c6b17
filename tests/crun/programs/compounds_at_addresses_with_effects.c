/* dump: calls:1 w0:2 w1:2 w2:2 w3:2 lq:4 b0:1 f0:2 f1:2 v0:2 p2:2 */
/* Compound assignments whose place is reached through an address with effects of its
   own (an index that a call gives, a pointer moved by ++): the address is worked out
   once, also where the operation is a helper's call (division, remainder, product) that
   takes the place's value and gives it back, and for bit-fields, whose unsigned fields
   narrower than int divide as ints. */
struct s { unsigned a : 11; unsigned b : 5; };
int w[4] = {1000, 1000, -1000, 1000};
long l[2] = {100000L, -7L};
unsigned char bytes[3] = {200, 200, 200};
struct s fs[3] = {{1000, 3}, {1000, 3}, {1000, 3}};
volatile struct s vs = {1000, 1};
int wp[3] = {300, 300, 300};
int minus_three = -3;
unsigned char k = 0, calls;
unsigned int w0, w1, w2, w3, f0, f1, v0, p2;
unsigned long lq;
unsigned char b0;

static unsigned char idx(void) {
  calls++;
  return k++;
}

void main(void) {
  int *p = wp;
  w[idx()] /= 3;
  w[idx()] *= 7;
  w[idx()] %= 7;
  w[idx()] /= minus_three;
  l[idx() - 4] /= 3;
  bytes[idx() - 5] /= 7;
  fs[idx() - 6].a /= minus_three;
  fs[idx() - 7].a %= minus_three;
  vs.a /= minus_three;
  *p++ *= 3;
  *p++ /= minus_three;
  *p++ %= 7;
  w0 = w[0], w1 = w[1], w2 = w[2], w3 = w[3];
  lq = l[0];
  b0 = bytes[0];
  f0 = fs[0].a, f1 = fs[1].a;
  v0 = vs.a;
  p2 = wp[0] + wp[1] * 3 + wp[2] * 5;
  for (;;) ;
}
