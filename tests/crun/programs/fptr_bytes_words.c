/* dump: b:1 w:2 n:1 */
/* Calls through pointers that fit the smallest chips: byte and word arguments and
   results, a pointer chosen at run time, one call deep. */
unsigned char b, n;
int w;
unsigned char add_b(unsigned char x, unsigned char y) { return x + y; }
unsigned char sub_b(unsigned char x, unsigned char y) { return x - y; }
int swap_w(int v) { return (int)(((unsigned)v >> 8) | ((unsigned)v << 8)); }
int neg_w(int v) { return -v; }

unsigned char (*bop)(unsigned char, unsigned char);
int (*wop)(int);

void main(void) {
  unsigned char i;
  b = 0;
  for (i = 0; i < 6; i++) {
    bop = (i & 1) ? sub_b : add_b;
    b = bop(b, i + 3);
  }
  wop = swap_w;
  w = wop(0x1234);
  wop = neg_w;
  w = (*wop)(w) + 1;
  n = 0;
  if (bop) n++;
  bop = 0;
  if (!bop) n += 2;
  for (;;) ;
}
