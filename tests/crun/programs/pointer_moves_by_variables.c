/* Pointers moved by a variable (p += k, p = q + k, p - k) and passed moved (f(s + k)):
   one-byte and two-byte pointers into data memory and into a constant table, by
   unsigned and signed bytes and words. */
/* dump: r:16 n:1 */
#ifdef __QELC__
typedef unsigned int u16;
typedef int i16;
#else
typedef unsigned short u16;
typedef short i16;
#endif
char buf[8] = "abcdefg";
const char s[] = "hello, world";
char *p, *q;
const char *cp, *cq;
unsigned char k = 2, n;
signed char sk = -1;
u16 wk = 1;
i16 swk = -1;
unsigned char r[16];
char at(char *a) { return *a; }
char rom_at(const char *a) { return *a; }
void ram_moves(void) {
  p = buf + 3;
  q = p + k; r[0] = *q;
  q = p - k; r[1] = *q;
  q = p + sk; q = q + wk; q = q - swk; r[2] = *q;
  p += k; r[3] = *p;
  p -= sk; r[4] = *p;
  p -= wk; p += swk; r[5] = *p;
}
void rom_moves(void) {
  cp = s + 1;
  cq = cp + k; r[6] = *cq;
  cq = cq - sk; r[7] = *cq;
  cq = cq + wk; r[8] = *cq;
  cp += k; r[9] = *cp;
  cp += wk; cp -= sk; r[10] = *cp;
}
void main(void) {
  ram_moves();
  rom_moves();
  r[11] = at(buf + k) + at(p - k);
  r[12] = rom_at(s + k) + rom_at(cp + wk);
  r[13] = rom_at(cq - k) + at(q + sk);
  for (n = 0, cp = s; *cp; cp += k) n++;
  cp -= wk; r[14] = *cp;
  q -= swk; r[15] = *q;
  for (;;) ;
}
