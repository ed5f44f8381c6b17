/* dump: r:4 s:4 */
/* A pointer read through a chain of pointers while a call's truth value holds the
   temporary bytes: each link read through FSR0 keeps its low byte in a scratch byte,
   which must be one the chip's temporary area has (the 14-bit families have two). */
long g = 0x12345678L;
long h = 0x0F0F0F0FL;
long *p1 = &g;
long **p2 = &p1;
long **const *p3 = &p2;
char c;
char *pc = &c;
int u = 3;
long r, s;

int f(void) { return u; }

void main(void) {
  long **const **p4 = &p3;
  long k = 0;
  r = ****p4 + ((pc != 0) & (f() || k));
  p1 = &h;
  s = ****p4 - ((pc == 0) | (f() && k));
  for (;;) ;
}
