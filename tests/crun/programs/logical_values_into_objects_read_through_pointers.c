/* dump: g:4 c:2 d:1 h:2 */
/* A truth value or a conditional stored into an object that its own test reads through
   a pointer or a call: the object keeps its old value until the test has read it (storing
   one outcome first and testing after read the stored value; csmith seed 184165). */
long g = 1;
int c = 1, h;
unsigned char d = 3;
long p = 0x34A938F7;

unsigned char read_d(void) { return d; }

void main(void) {
  long *q = &g;
  int *r = &c;
  g = ((p != 0) && (*q));
  c = (*r == 1) ? 10 : 20;
  d = (read_d() == 3) || (p == 0);
  h = (g == 1) + 2 * (c == 10) + 4 * (d == 1);
  for (;;) ;
}
