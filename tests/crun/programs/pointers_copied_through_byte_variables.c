/* A pointer copied byte by byte through something that holds the bytes between the read
   and the store (a byte variable, an int variable, a small buffer, a function that
   returns the byte read, one that takes it as a parameter, a choice between the byte and
   zero, a word variable for two bytes at a time), alone or as a structure's member: the copy
   points where the original did, so stores through it reach that object and reads
   through it see that object's value, also for a pointer into the constant tables. */
/* dump: x:1 y:1 z:1 v:1 r1:1 r2:1 r3:1 r4:1 r5:1 r6:1 r7:1 r8:1 r9:1 r10:1 */
char x, y, z, v;
char *p, *q, *r, *u, *t, *o, *i1, *i2, *i3;
const unsigned char table[3] = { 11, 12, 13 };
const unsigned char *tp, *tq;
struct s { char *at; unsigned char n; } s1, s2, s3;
unsigned char r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, keep = 1;

static void copy_through_byte(unsigned char *d, const unsigned char *s, unsigned char n) {
  unsigned char c;
  while (n--) {
    c = *s++;
    *d++ = c;
  }
}

static void copy_through_buffer(unsigned char *d, const unsigned char *s, unsigned char n) {
  unsigned char buf[sizeof(struct s)];
  unsigned char i;
  for (i = 0; i < n; i++) buf[i] = s[i];
  for (i = 0; i < n; i++) d[i] = buf[i];
}

static unsigned char byte_at(const unsigned char *s) { return *s; }

static void copy_through_calls(unsigned char *d, const unsigned char *s, unsigned char n) {
  while (n--) *d++ = byte_at(s++);
}

static void copy_through_int(unsigned char *d, const unsigned char *s, unsigned char n) {
  while (n--) {
    int ch = *s++;
    *d++ = ch;
  }
}

static void copy_through_choice(unsigned char *d, const unsigned char *s, unsigned char n) {
  for (; n; n--, s++) *d++ = keep ? *s : 0;
}

static void put(unsigned char *d, unsigned char c) { *d = c; }

static void copy_through_parameter(unsigned char *d, const unsigned char *s, unsigned char n) {
  while (n--) put(d++, *s++);
}

/* two bytes at a time where the pointer is made of words, else through a byte */
static void copy_through_words(void *d, const void *s, unsigned char n) {
  unsigned short w;
  unsigned short *dw = d;
  const unsigned short *sw = s;
  if (n % sizeof w) {
    copy_through_byte(d, s, n);
    return;
  }
  for (n /= sizeof w; n; n--) {
    w = *sw++;
    *dw++ = w;
  }
}

void main(void) {
  char c;
  o = &v;
  p = &x;
  copy_through_byte((unsigned char *)&q, (const unsigned char *)&p, sizeof p);
  *q = 5;
  r1 = x + *o;
  p = &y;
  copy_through_buffer((unsigned char *)&r, (const unsigned char *)&p, sizeof p);
  *r = 7;
  r2 = y;
  s1.at = &z;
  s1.n = 2;
  copy_through_byte((unsigned char *)&s2, (const unsigned char *)&s1, sizeof s1);
  *s2.at = 3;
  r3 = z + s2.n;
  copy_through_buffer((unsigned char *)&s3, (const unsigned char *)&s2, sizeof s2);
  *s3.at += 4;
  r4 = z + s3.n;
  p = &v;
  copy_through_calls((unsigned char *)&u, (const unsigned char *)&p, sizeof p);
  *u = 9;
  c = *u;
  r5 = v + c;
  tp = &table[1];
  copy_through_byte((unsigned char *)&tq, (const unsigned char *)&tp, sizeof tp);
  r6 = *tq + tq[1];
  p = &x;
  copy_through_words(&t, &p, sizeof p);
  *t += 1;
  r7 = x;
  p = &y;
  copy_through_int((unsigned char *)&i1, (const unsigned char *)&p, sizeof p);
  *i1 = 20;
  r8 = y;
  p = &z;
  copy_through_choice((unsigned char *)&i2, (const unsigned char *)&p, sizeof p);
  *i2 = 21;
  r9 = z;
  p = &v;
  copy_through_parameter((unsigned char *)&i3, (const unsigned char *)&p, sizeof p);
  *i3 += 2;
  r10 = v;
  for (;;) ;
}
