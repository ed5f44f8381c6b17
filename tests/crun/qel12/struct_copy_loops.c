/* Structure copies on QEL12: through a computed address (an element at a variable index,
   a one-byte pointer, one moved back by an index) a copy of more than two bytes is a
   loop over a byte counter, between objects named directly one of more than eight bytes;
   the arrays lie in different banks (FSR selects the bank as well), and an index times
   an element size of 5 is worked out in bytes. The members are folded into the results:
   the host lays the structures out with padding. */
/* dump: rt:6 */
#ifdef __QELC__
typedef int i16;
typedef long i32;
#else
#define bank1
typedef short i16;
typedef int i32;
#endif
struct five { unsigned char t; i16 m; i16 k; };
struct nine { i32 x; i32 y; unsigned char z; };
struct five a[2];
bank1 struct five b[2];
struct nine w, v;
unsigned char rt[6];

void fill(struct five *p, unsigned char i) { p->t = i; p->m = (i16)((i << 8) - 3); p->k = (i16)-i; }

unsigned char fold(struct five *p) { return p->t ^ (unsigned char)(p->m >> 8) ^ (unsigned char)p->m ^ (unsigned char)(p->k - 1); }

void main(void) {
  unsigned char i;
  struct five *p;
  for (i = 0; i < 2; i++) fill(&a[i], i + 1);
  for (i = 0; i < 2; i++) b[i] = a[1 - i];
  p = &b[1];
  a[0] = *p;
  a[1] = p[-1];
  p = &a[i - 1];
  p->t += 40;
  w.x = 0x12345678L; w.y = -2; w.z = 0xBC;
  v = w;
  v.z += 1;
  for (i = 0; i < 2; i++) {
    rt[i] = fold(&a[i]);
    rt[i + 2] = fold(&b[i]);
  }
  rt[4] = v.z - (unsigned char)(v.x >> 24);
  rt[5] = (unsigned char)(v.y >> 16) ^ (unsigned char)w.x;
  for (;;) ;
}
