/* Data pointers read through a constant pointer that a pointer variable reaches ("**e"
   with e pointing at a const pointer, which lies in program memory): pointers to bytes,
   words and longs returned by functions, read through and stored through, one that
   nothing set (null), and an element of an array reached through a constant pointer. */
/* dump: rc:1 rw:2 rl:4 sc:1 sw:2 same:1 next:2 */
unsigned char c0 = 7, c1;
int w0 = -1234, w1;
long l0 = 123456789L;
int wrow[2] = {-22, 33};
unsigned char rc, sc, same;
int rw, sw, next;
long rl;

unsigned char *cp = &c0;
unsigned char **const cg = &cp;
unsigned char **const *ce = &cg;
int *wp = &w0;
int **const wg = &wp;
int **const *we = &wg;
long *lp = &l0;
long **const lg = &lp;
long **const *le = &lg;
int *unset;
int **const ug = &unset;
int **const *ue = &ug;
int *const rg = wrow;
int *const *re = &rg;

unsigned char *byte_pointer(void) { return **ce; }
int *word_pointer(void) { return **we; }
long *long_pointer(void) { return **le; }
int *unset_pointer(void) { return **ue; }
int second_word(void) { return (*re)[1]; }

void main(void)
{
  unsigned char *c;
  int *w;
  long *l;
  rc = *byte_pointer();
  rw = *word_pointer();
  rl = *long_pointer();
  c = byte_pointer();
  *c += 5;
  w = word_pointer();
  *w -= 100;
  l = long_pointer();
  *l ^= 0x01010101L;
  sc = c0;
  sw = w0;
  rl += l0;
  same = (word_pointer() == &w0) + 2 * (byte_pointer() == &c0) + 4 * (long_pointer() == &l0) + 8 * (unset_pointer() == 0);
  cp = &c1;
  wp = &w1;
  *byte_pointer() = 3;
  *word_pointer() = 4;
  sc += c1;
  sw += w1;
  (*re)[0] = 5;
  next = second_word() * 16 + wrow[0];
  for (;;) ;
}
