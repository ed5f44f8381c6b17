/* A byte or word widened to a long (or a wider word) of the other sign and narrowed
   again, compared and tested: (int)(unsigned long)c is (int)c, whose sign the byte's
   own widening gives. Such chains come out of assignments chained through objects of
   the other sign ((i = (ul = c)) == 0). No code rule took them before in a comparison
   stored as a truth value or tested by an if. */
/* dump: bits:2 tests:2 chained:2 i:2 u:2 ul:4 */
#ifdef __QELC__
typedef long i32;
typedef unsigned long u32;
#else
typedef int i32;
typedef unsigned u32;
#endif
typedef short i16;
typedef unsigned short u16;
volatile signed char sc[4] = {-3, 0, 5, -128};
volatile i16 sw[4] = {-300, 0, 7, -32768};
unsigned short bits, tests, chained;
i16 i;
u16 u;
u32 ul;
unsigned char t;

#define BIT(n, e) bits |= (u16)((e) ? 1u << (n) : 0u)
void main(void)
{
  unsigned char k;
  for (k = 0; k < 4; k++) {
    signed char c = sc[k];
    i16 w = sw[k];
    bits = 0;
    BIT(0, (i16)(u32)c == 0);
    BIT(1, (i16)(u32)c < 0);
    BIT(2, (u16)(i32)c == (u16)65533u);
    BIT(3, (i16)(u16)c < -1);
    BIT(4, (unsigned char)(u32)c == 0);
    BIT(5, (i16)(u32)w < 0);
    BIT(6, (i16)(u32)w == -300);
    BIT(7, (signed char)(u32)w == 0);
    BIT(8, (u16)(i32)w > (u16)40000u);
    t = (i16)(u32)c != 0;
    BIT(9, t);
    t = (i16)(u32)w >= 0;
    BIT(10, t);
    if ((i16)(u32)c == 0) tests += 1;
    if ((i16)(u32)c < 0) tests += 16;
    if ((i16)(u32)w != 0) tests += 256;
    chained += (unsigned short)(((i = (ul = c)) == 0) + ((u = (ul = w)) == 0) * 2 + ((i = (ul = w)) < 0) * 4) << (k * 3);
    tests += bits;
  }
  for (;;) ;
}
