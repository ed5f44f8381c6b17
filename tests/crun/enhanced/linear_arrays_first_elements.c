/* dump: r:2 lr:4 w0:2 l0:4 a0:2 b0:1 t:2 */
/* The first element (and the first member of the first element) of arrays larger than a
   bank, wider than a byte: read, stored, changed in place and tested, by name. */
int regs[60];
long lregs[30];
struct S { int a; char b; } s[40];
int r, w0, a0, t;
long lr, l0;
unsigned char b0;

void main(void) {
  int k;
  for (k = 0; k < 60; k++) regs[k] = k * 3 + 1;
  for (k = 0; k < 30; k++) lregs[k] = 70000L * k - 5;
  regs[0] = 1234;
  regs[0] += 11;
  regs[0]++;
  lregs[0] = lregs[1] + 100000L;
  lregs[0] += 5;
  s[0].a = -300;
  s[0].b = 7;
  s[0].a -= regs[1];
  if (regs[0]) t = 1;
  if (lregs[0] > 100000L) t += 2;
  r = regs[0] + regs[59];
  lr = lregs[0] - lregs[29];
  w0 = regs[0];
  l0 = lregs[0];
  a0 = s[0].a;
  b0 = s[0].b;
  for (;;) ;
}
