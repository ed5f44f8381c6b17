/* dump: c1:1 c2:1 w1:2 w2:2 l1:4 l2:4 seen:1 nulls:1 */
/* Functions passed as arguments and kept in locals, with byte, word and long results,
   and tests of a pointer against null. */
unsigned char twice(unsigned char x) { return (unsigned char)(x + x); }
unsigned char invert(unsigned char x) { return (unsigned char)~x; }
int half(int x) { return x / 2; }
int negate(int x) { return -x; }
long grow(long x) { return x * 3 + 100000L; }
long shrink(long x) { return x - 70000L; }

unsigned char c1, c2, seen, nulls;
int w1, w2;
long l1, l2;

unsigned char apply_byte(unsigned char (*f)(unsigned char), unsigned char v) { return f(f(v)); }
int apply_word(int (*f)(int), int v) { return (*f)(v) + 1; }
long apply_long(long (*f)(long), long v) { return f(v); }

unsigned char (*maybe)(unsigned char);

void main(void) {
  long (*lp)(long);
  int (*wp)(int) = half;
  c1 = apply_byte(twice, 21);
  c2 = apply_byte(invert, 0x5a) + apply_byte(twice, 3);
  w1 = apply_word(wp, -3001);
  wp = negate;
  w2 = apply_word(wp, 1234) + wp(10);
  lp = grow;
  l1 = apply_long(lp, 123456L);
  lp = shrink;
  l2 = lp(5L) + apply_long(grow, -1L);
  seen = 0;
  nulls = 0;
  if (maybe) nulls = 1;
  if (!maybe) nulls += 2;
  maybe = twice;
  if (maybe) seen = maybe(seen + 4);
  maybe = 0;
  if (maybe == 0) nulls += 4;
  for (;;) ;
}
