/* Functions of several parameters returning every integer width (signed and unsigned
   char, int, unsigned int, long, unsigned long), their results used in expressions, with
   goto, do, continue, and returns with and without a value. */
/* dump: sc:1 uc:1 si:2 ui:2 sl:4 ul:4 got:1 via:1 steps:2 early:1 */
signed char sc;
unsigned char uc, got, via, early;
int si;
unsigned int ui;
long sl;
unsigned long ul;
int steps;
unsigned char store[5] = { 4, 8, 15, 16, 23 };

signed char sc_mix(signed char a, signed char b, unsigned char c) { return a - b * 2 + c; }
unsigned char uc_max(unsigned char a, unsigned char b, unsigned char c) {
  if (a >= b && a >= c) return a;
  return b >= c ? b : c;
}
int si_poly(int x, int y, signed char z) { return x * y - z * 3; }
unsigned int ui_mix(unsigned int a, unsigned char s) { return (a << s) | (a >> (16 - s)); }
long sl_sum(long a, long b, int c) { return a + b * c; }
unsigned long ul_pack(unsigned char a, unsigned char b, unsigned int c) {
  return ((unsigned long)a << 24) | ((unsigned long)b << 16) | c;
}
unsigned char find(const unsigned char *p, unsigned char n, unsigned char v) {
  unsigned char at = 0;
  while (n--) {
    if (*p == v) return at;
    p++;
    at++;
  }
  return 0xFF;
}
void count_to(unsigned char n) {
  if (n == 0) { early = 1; return; }
  do {
    if (n == 3) { n--; continue; }
    steps += n;
    n--;
  } while (n);
}

void main(void) {
  unsigned char i, at;
  sc = sc_mix(-5, 20, 3);
  uc = uc_max(9, 200, 17) - uc_max(3, 1, 2);
  si = si_poly(-120, 7, -9) + si_poly(3, 4, 5);
  ui = ui_mix(0x8421, 4);
  sl = sl_sum(-100000L, 3000L, -7);
  ul = ul_pack(0x12, 0xF0, 0xBEEF) + 1;
  at = find(store, 5, 15);
  via = at != 0xFF ? store[at] + at : 99;
  if (find(store, 5, 99) != 0xFF) via = 0;
  count_to(6);
  count_to(0);
  i = 0;
again:
  got += store[i];
  if (++i < 5) goto again;
  for (;;) ;
}
