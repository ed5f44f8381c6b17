/* dump: out:2 mix:2 keep:1 */
/* The frames of the functions behind one pointer lie above the caller's live locals:
   the caller keeps values in its locals across the calls, and each target fills its
   own locals with other values. */
int f_a(int x) {
  int t1 = x * 3, t2 = x + 11, t3 = x - 5;
  return t1 + t2 + t3;
}
int f_b(int x) {
  int u1 = x ^ 0x55, u2 = x << 2;
  unsigned char u3 = (unsigned char)x;
  return u1 - u2 + u3;
}
int (*fp)(int);
int out, mix;
unsigned char keep;

int through(int (*g)(int), int v) {
  int before = v * 7, after;
  unsigned char k = (unsigned char)(v + 1);
  after = g(v);
  return before + after + k;
}

void main(void) {
  int l1 = 1111, l2 = 2222, acc = 0;
  unsigned char l3 = 33, i;
  for (i = 0; i < 4; i++) {
    fp = (i & 1) ? f_b : f_a;
    acc += fp(i + l3) + l1;
    acc ^= l2;
    l1 += 3;
  }
  out = acc + l1 + l2 + l3;
  mix = through(f_a, 9) + through(f_b, -9) + through(fp, 1);
  keep = l3;
  for (;;) ;
}
