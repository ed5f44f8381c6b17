/* The values of x++, x--, ++x and --x (the old value, then the change; or the changed
   value) returned, stored, passed and added, for globals, autos, parameters, array
   elements, members and pointer targets of 1, 2, 3 and 4 bytes and of pointers, at the
   wrapping edges. */
/* dump: r1:1 r2:1 r3:2 r4:2 r5:4 r6:4 r7:1 r8:2 r9:4 r10:1 r11:2 r12:4 r13:1 r14:2 r15:4 r16:1 r17:2 r18:4 r19:1 r20:2 g1:1 g2:2 g4:4 gs:1 e1:4 e2:8 e4:16 st:8 mb:2 mw:4 ml:8 sum:2 g3:3 r21:3 r22:3 r23:3 cnd:1 cnt:2 sw:1 pa:1 pb:1 pc:2 pd:1 vb:2 vw:2 vr:4 */
/* Exact widths on both sides: arrays and targets of pointers are compared byte by byte. */
#ifdef __QELC__
typedef short long i24;
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
#else
typedef long long i24;
typedef short i16;
typedef unsigned short u16;
typedef int i32;
typedef unsigned int u32;
#endif
unsigned char g1 = 254;
int g2 = -1;
long g4 = 0x7FFFFFFEL;
signed char gs = -128;
unsigned char e1[4] = {1, 255, 0, 9};
u16 e2[4] = {0xFFFF, 0, 0x7FFF, 5};
u32 e4[4] = {0xFFFFFFFFUL, 0, 0x00FFFFFFUL, 77};
struct pair { unsigned char b; i16 w; i32 l; } sp = {255, 0x7FFF, -1}, sq = {0, -1, 5};
struct pair *pp = &sq;
unsigned char mb[2];
i16 mw[2];
i32 ml[2];
unsigned char r1, r2, r7, r10, r13, r16, r19;
int r3, r4, r8, r11, r14, r17, r20;
long r5, r6, r9, r12, r15, r18;
unsigned char st[8];
int sum;
unsigned char cnd, sw, down[2] = {3, 0};
i16 cnt;
i24 g3 = 0xFFFFFF, r21, r22, r23;
i24 e3[2] = {0x7FFFFF, 0};

unsigned char g1_post(void) { return g1++; }
unsigned char g1_pre_dec(void) { return --g1; }
int g2_post_dec(void) { return g2--; }
int g2_pre(void) { return ++g2; }
long g4_post(void) { return g4++; }
long g4_pre_dec(void) { return --g4; }
signed char gs_post_dec(void) { return gs--; }

unsigned char p1(unsigned char a) { return a++; }
int p2(int a) { int b = a--; return b + a; }
long p4(long a) { return ++a; }
unsigned char auto1(unsigned char n) {
  unsigned char k = n;
  unsigned char old = k++;
  return old + k--;
}
int auto2(int n) { int k = n; return k--; }
long auto4(long n) { long k = n; long o = --k; return o + k++; }

unsigned char el1(unsigned char i) { return e1[i]++; }
u16 el2(unsigned char i) { return --e2[i]; }
u32 el4(unsigned char i) { return e4[i]--; }
unsigned char through1(unsigned char *p) { return (*p)++; }
i16 through2(i16 *p) { return --*p; }
i32 through4(i32 *p) { return (*p)--; }
i24 g3_post(void) { return g3++; }
i24 p3(i24 a) { return --a; }
i24 el3(unsigned char i) { return e3[i]--; }
i24 through3(i24 *p) { return ++*p; }
/* Increments in the conditions of jumps and of switches. */
void conditions(unsigned char *p) {
  unsigned char s = 1;
  if (g1++) cnd |= 1;
  if (g2--) cnd |= 2;
  if (!down[1]++) cnd |= 4;
  if (--down[1] == 0) cnd |= 8;
  while ((*p)--) cnt += *p;
  while (down[0]--) cnt += 100;
  switch (s++) { case 1: cnd |= s == 2 ? 16 : 0; break; default: cnd |= 32; }
  switch (--*p) { case 0xFE: cnd |= 64; break; default: cnd |= 128; }
}
/* Pointers: a global, a parameter and an element of a table of pointers. */
unsigned char buf[6] = {1, 2, 3, 4, 5, 6};
u16 wb[3] = {100, 200, 300};
unsigned char *gp = buf;
u16 *wt[2] = {wb, wb + 1};
unsigned char pa, pb, pd, one = 1;
u16 pc;
unsigned char *adv(void) { return gp++; }
unsigned char *back(unsigned char *p) { return --p; }
u16 *step(unsigned char i) { return wt[i]++; }
/* Volatile targets: one read and one write each. */
volatile unsigned char vb[2] = {0, 255};
volatile u16 vw = 0x00FF;
u16 vr[2];
unsigned char vpost(volatile unsigned char *p) { return (*p)--; }
u16 vpre(volatile u16 *p) { return ++*p; }
unsigned char add(unsigned char a, unsigned char b) { return a + b; }

void main(void) {
  unsigned char i = 1, k = 3;
  int w = 10;
  r1 = g1_post();
  r1 += g1_post();
  r2 = g1_pre_dec();
  r3 = g2_post_dec();
  r4 = g2_pre();
  r4 += g2_pre();
  r5 = g4_post();
  r5 += g4_post();
  r6 = g4_pre_dec();
  r7 = gs_post_dec();
  r8 = p2(-32768);
  r9 = p4(0x7FFFFFFFL);
  r10 = p1(255) + auto1(255);
  r11 = auto2(-32768);
  r12 = auto4(0);
  r13 = el1(i) + el1(2);
  r14 = el2(0) + el2(1);
  r15 = el4(1) + el4(0);
  r16 = through1(&e1[3]) + through1(&sp.b);
  r17 = through2((i16 *)&e2[2]) + through2(&sp.w);
  r18 = through4((i32 *)&e4[2]) + through4(&sp.l);
  r21 = g3_post() + g3_post();
  r22 = p3(0) + el3(1) + el3(0);
  r23 = through3(&e3[1]) + through3(&g3);
  r19 = sp.b++ + pp->b--;
  r20 = pp->w++ + ++sp.w;
  st[0] = add(k++, 1);
  st[1] = add(--k, i++);
  st[2] = e1[i]--;
  st[3] = ++e1[k];
  st[4] = w++ * 2;
  st[5] = k-- == 3;
  st[6] = ++k == 3;
  if (g1++ == 254) st[7] = g1;
  sum = w-- + k++;
  sum += g2-- + e2[3]++ + pp->w--;
  conditions(&sw);
  vr[0] = vpost(&vb[0]) + vpost(&vb[1]);
  vr[0] += vb[one]++;
  vr[1] = vpre(&vw) + ++vb[one];
  pa = *adv();
  pa += *adv();
  pb = *back(buf + 3);
  pc = *step(0);
  pc += *step(0) + *wt[0] + *step(one);
  wt[one]--;
  pd = *gp + *wt[1];
  mb[0] = sp.b, mb[1] = sq.b, mw[0] = sp.w, mw[1] = sq.w, ml[0] = sp.l, ml[1] = sq.l;
  for (;;) ;
}
