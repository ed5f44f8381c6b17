/* Tables of structures, rows and longs longer than a page of program memory: members,
   cells and whole elements read by index, through pointers that globals and constants
   hold, copied whole and compared as addresses. */
/* dump: s:2 t:2 u:2 v:2 cells:2 lsum:4 */

struct e { unsigned char a; unsigned int b; };
#define E(n) {(unsigned char)((n) * 3), (unsigned int)((n) * 101u)}
#define E4(n) E(n), E((n) + 1), E((n) + 2), E((n) + 3)
#define E16(n) E4(n), E4((n) + 4), E4((n) + 8), E4((n) + 12)
#define E64(n) E16(n), E16((n) + 16), E16((n) + 32), E16((n) + 48)
#define E256(n) E64(n), E64((n) + 64), E64((n) + 128), E64((n) + 192)
const struct e tab[700] = {E256(0), E256(256), E64(512), E64(576), E16(640), E16(656), E16(672), E4(688), E4(692), E4(696)};

#define R(n) {(n), (n) + 1, (n) * 2, (n) * 3, (n) ^ 0x55, 7, 9, (n) >> 1}
#define R4(n) R(n), R((n) + 1), R((n) + 2), R((n) + 3)
#define R16(n) R4(n), R4((n) + 4), R4((n) + 8), R4((n) + 12)
#define R64(n) R16(n), R16((n) + 16), R16((n) + 32), R16((n) + 48)
const unsigned char grid[264][8] = {R64(0), R64(64), R64(128), R64(192), R4(3), R4(40)};

#define L(n) ((long)(n) * 40503L - 7000000L)
#define L4(n) L(n), L((n) + 1), L((n) + 2), L((n) + 3)
#define L16(n) L4(n), L4((n) + 4), L4((n) + 8), L4((n) + 12)
#define L64(n) L16(n), L16((n) + 16), L16((n) + 32), L16((n) + 48)
const long lg[520] = {L64(0), L64(64), L64(128), L64(192), L64(256), L64(320), L64(384), L64(448), L4(512), L4(516)};

const struct e *gp = tab + 690;
const struct e *const cp2 = &tab[10];
unsigned int s, t, u, v, cells;
long lsum;
struct e cp;
volatile unsigned int k = 699, step = 7;

int main(void) {
  unsigned int i;
  const struct e *p = &tab[k];
  struct e x = tab[k - 1];
  for (i = 0; i < 700; i += step) s += tab[i].a + tab[i].b;
  cp = tab[683];
  s += x.a + x.b + p->b;
  t = gp->b + gp[5].a + cp2->b;
  u = (p == tab + 699) + (p > &tab[3]) * 2 + (unsigned)(p - tab);
  v = tab[k].a + cp.a + cp.b + tab[0].b;
  for (i = 0; i < 264; i += step) cells += grid[i][i & 7] + grid[i][3];
  cells += grid[255][5] + grid[263][7] * 3u;
  for (i = 0; i < 520; i += step) lsum += lg[i] ^ (long)i;
  lsum += lg[519] - lg[0];
  for (;;) ;
}
