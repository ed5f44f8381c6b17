/* Pointer objects that are themselves const lie in program memory: the code reads the
   pointer from there before it reads or writes through it. Constant bytes widened to
   long read only their own byte. */
/* dump: k:1 k2:1 g:2 lv:4 r:1 a:4 b:4 d:4 e:4 f:4 h:2 m:4 */
char k, k2, r;
int g = 4;
long lv = 0x12345678L;
long a, b, d, e, f;
unsigned long m;
struct member_widths { unsigned char f0; unsigned long f1; int f2; };
static const struct member_widths cs = {0x8E, 0x4C185FE0UL, -22334};
int h;
char *const p = &k;
int *const q = &g;
long *const volatile lp = &lv;
char *const pk2 = &k2;
const unsigned char c[] = {0xFF, 0x56};
const unsigned char s = 0xF0;
const signed char sc[] = {-3, 0x7F};
const int cw[] = {-2, 0x1234};

void main(void)
{
    const unsigned char t = 0xF0;
    *p = 5;
    *q = 9;
    *lp ^= 3;
    *pk2 += 7;
    r = *p + *pk2;
    a = (long)c[0];
    b = s;
    d = t;
    e = sc[0];
    f = cw[0];
    h = c[0];
    m = (unsigned long)cs.f0;
    for (;;) ;
}
