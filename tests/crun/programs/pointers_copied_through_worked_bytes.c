/* A pointer copied byte by byte where each byte is worked on between the read and the
   store and comes out as it was ((b ^ k) ^ k, b + 1 - 1, through a variable between, a
   byte parameter and a function's result, put into a cleared byte with |=), or through
   the bytes of a union: the copy
   points where the original did, so stores through it reach that object. */
/* dump: x:1 y:1 z:1 r1:1 r2:1 r3:1 r4:1 */
char x, y, z;
char *p, *q, *r, *u, *w;
unsigned char r1, r2, r3, r4, key = 0x5A;
union bytes { char *at; unsigned char b[sizeof(char *)]; } ua, ub;

static void copy_through_arithmetic(unsigned char *d, const unsigned char *s, unsigned char n) {
  unsigned char c;
  while (n--) {
    c = (unsigned char)(key ^ *s++);
    *d++ = (unsigned char)(c ^ key) + 1 - 1;
  }
}

static unsigned char unscrambled(unsigned char b) { return (unsigned char)(b ^ key); }

static void copy_through_results(unsigned char *d, const unsigned char *s, unsigned char n) {
  while (n--) *d++ = unscrambled((unsigned char)(*s++ ^ key));
}

static void copy_through_or(unsigned char *d, const unsigned char *s, unsigned char n) {
  unsigned char c;
  while (n--) {
    c = 0;
    c |= *s++;
    *d++ = c;
  }
}

void main(void) {
  unsigned char i;
  p = &x;
  copy_through_arithmetic((unsigned char *)&q, (const unsigned char *)&p, sizeof p);
  *q = 30;
  r1 = x;
  ua.at = &y;
  for (i = 0; i < sizeof ua.b; i++) {
    unsigned char b = ua.b[i];
    ub.b[i] = b;
  }
  r = ub.at;
  *r = 31;
  r2 = y;
  p = &z;
  copy_through_results((unsigned char *)&u, (const unsigned char *)&p, sizeof p);
  *u = 32;
  r3 = z;
  p = &x;
  copy_through_or((unsigned char *)&w, (const unsigned char *)&p, sizeof p);
  *w += 3;
  r4 = x;
  for (;;) ;
}
