/* dump: a:2 b:2 c:1 d:2 */
/* Function pointers held in structures, globals and through a pointer to a structure. */
struct handler {
  unsigned char id;
  int (*run)(int);
  unsigned char (*check)(unsigned char, unsigned char);
};
int inc3(int x) { return x + 3; }
int dbl(int x) { return x * 2; }
unsigned char lower(unsigned char x, unsigned char y) { return x < y ? x : y; }
unsigned char upper(unsigned char x, unsigned char y) { return x > y ? x : y; }

struct handler hs[2];
struct handler one;
int a, b, d;
unsigned char c;

int run_it(struct handler *h, int v) { return h->run(v) + h->id; }

void main(void) {
  one.id = 5;
  one.run = dbl;
  one.check = upper;
  hs[0].id = 1;
  hs[0].run = inc3;
  hs[0].check = lower;
  hs[1] = one;
  a = one.run(100) + hs[0].run(7);
  b = run_it(&hs[0], 40) + run_it(&hs[1], 40);
  c = (*hs[0].check)(9, 4) + hs[1].check(9, 4);
  d = (*one.run)(one.run(-8));
  for (;;) ;
}
