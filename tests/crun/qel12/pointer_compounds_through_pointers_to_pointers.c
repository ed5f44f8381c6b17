/* Compound assignments of one-byte pointers reached through pointers to pointers
   (*pp += k): through a parameter, a global and an auto, by constants and variables, up
   and down, to pointers into both low banks, beside a pointer to constant strings and a
   pointer member moved the same way; each result is read back through the moved pointer,
   also straight from the compound's value (712 before: the store kept the compound's
   declared width, two bytes, and no rule read through the value). */
/* dump: r:8 s:3 v:4 */
#ifndef __QELC__
#define bank1
#endif
unsigned char g[8] = {10, 11, 12, 13, 14, 15, 16, 17};
bank1 unsigned char h[6] = {20, 21, 22, 23, 24, 25};
unsigned char *p = g, *q = h;
const char *c = "abcdef";
unsigned char **gp = &p;
unsigned char r[8];
unsigned char s[3];
unsigned char v[4];
unsigned char n = 3;

struct holder { unsigned char *at; unsigned char k; };
struct holder hold = {g, 2};

static void bump(unsigned char **pp, unsigned char k) { *pp += k - 1; }
static void back(unsigned char **pp, unsigned char k) { *pp -= k; }
static void step(const char **cp, unsigned char k) { *cp += k; }
static void move(struct holder *x) { x->at += x->k; }

void main(void)
{
  unsigned char **lp = &q;
  bump(&p, n);
  r[0] = *p;
  *gp += 2;
  r[1] = *p;
  back(gp, n);
  r[2] = *p;
  *lp += 4;
  r[3] = *q;
  *lp -= n;
  r[4] = *q;
  step(&c, n);
  r[5] = *c;
  move(&hold);
  r[6] = *hold.at;
  *gp += n + 1;
  r[7] = p[0];
  p = g;
  v[0] = *(*gp += 2);
  v[1] = *(*gp -= n - 1);
  if ((*gp += 1) == g + 3) v[2] = 9;
  v[3] = *(*lp += n) + *(*gp -= 1);
  s[0] = (unsigned char)(p - g);
  s[1] = (unsigned char)(q - h);
  s[2] = (unsigned char)(hold.at - g);
  for (;;) ;
}
