/* Compiled-stack frames down a deep chain of calls: every level keeps autos of each width
   live across the call below it and checks them after it returns, so the frames of
   functions that are active together must never overlap. A second chain that never runs
   beside the first may share its bytes; its results must not disturb the first's. */
/* Words are unsigned short, 16 bits on the host as on the target, so that the long
   values made from them agree. */
/* dump: r1:2 r2:2 r3:2 r4:2 r5:2 o1:2 o2:2 bad:1 lsum:4 */
unsigned short r1, r2, r3, r4, r5, o1, o2;
unsigned char bad;
unsigned long lsum;

unsigned short level5(unsigned short a, unsigned char b)
{
  unsigned char p, q;
  unsigned short u;
  unsigned long big;
  p = b + 1;
  q = b ^ 0x5A;
  u = a + p;
  big = (unsigned long)u + 0x10000UL;
  r5 = u + q;
  lsum = lsum + big;
  return u ^ q;
}

unsigned short level4(unsigned short a, unsigned char b)
{
  unsigned char p, q, s;
  unsigned short u, v, got;
  unsigned long big;
  p = b + 2;
  q = b ^ 0x33;
  s = p + q;
  u = a + 7;
  v = a ^ 0x1234;
  big = (unsigned long)v << 8;
  got = level5(u, s);
  if (p != (unsigned char)(b + 2) || q != (unsigned char)(b ^ 0x33) || s != (unsigned char)(p + q)) bad = bad + 1;
  if (u != (unsigned short)(a + 7) || v != (unsigned short)(a ^ 0x1234)) bad = bad + 2;
  if (big != (unsigned long)(unsigned short)(a ^ 0x1234) << 8) bad = bad + 4;
  r4 = got + s;
  lsum = lsum + big;
  return got - u + v;
}

unsigned short level3(unsigned short a, unsigned char b)
{
  unsigned char p, q;
  unsigned short u, v, w, got;
  p = b + 3;
  q = b - 9;
  u = a + a;
  v = a - 100;
  w = u ^ v;
  got = level4(w, p);
  if (p != (unsigned char)(b + 3) || q != (unsigned char)(b - 9)) bad = bad + 8;
  if (u != (unsigned short)(a + a) || v != (unsigned short)(a - 100) || w != (unsigned short)(u ^ v)) bad = bad + 16;
  got = got + level4(v, q);
  if (p != (unsigned char)(b + 3) || w != (unsigned short)((a + a) ^ (a - 100))) bad = bad + 32;
  r3 = got ^ w;
  return got + p + q;
}

unsigned short level2(unsigned short a, unsigned char b)
{
  unsigned char p, q, k;
  unsigned short u, got;
  unsigned long big;
  p = b ^ 0xF0;
  q = b + 0x11;
  u = a + 0x2222;
  big = ((unsigned long)a << 16) | u;
  got = 0;
  for (k = 0; k < 3; k++) {
    got = got + level3(u + k, p + k);
    if (p != (unsigned char)(b ^ 0xF0) || q != (unsigned char)(b + 0x11)) bad = bad + 64;
  }
  if (big != (((unsigned long)a << 16) | (unsigned short)(a + 0x2222))) bad = bad + 128;
  r2 = got + q;
  lsum = lsum ^ big;
  return got ^ u;
}

unsigned short level1(unsigned short a)
{
  unsigned char p;
  unsigned short u, v, got;
  p = (unsigned char)a + 5;
  u = a ^ 0x0F0F;
  v = u + 3;
  got = level2(v, p);
  if (p != (unsigned char)((unsigned char)a + 5) || u != (unsigned short)(a ^ 0x0F0F) || v != (unsigned short)(u + 3)) bad = bad + 1;
  r1 = got + u;
  return got - v;
}

/* Never active beside the chain above: its frames may lie on the same bytes. */
unsigned short other2(unsigned short a)
{
  unsigned short x, y, z;
  x = a + 1;
  y = x + x;
  z = y ^ 0x5555;
  return x + y + z;
}

unsigned short other1(unsigned short a)
{
  unsigned short m, n;
  m = a ^ 0xAAAA;
  n = other2(m);
  if (m != (unsigned short)(a ^ 0xAAAA)) bad = bad + 1;
  o2 = n;
  return m + n;
}

void main(void)
{
  unsigned short first, second;
  first = level1(0x1357);
  o1 = other1(first);
  second = level1(first ^ o1);
  r1 = r1 + first + second;
  for (;;) ;
}
