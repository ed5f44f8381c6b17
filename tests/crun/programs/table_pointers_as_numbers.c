/* A one-byte pointer into the constant tables converted to an integer gives the table
   byte's whole address, the number the same address converted as a constant gives, and
   the number converted back reaches the same byte. */
/* dump: same:1 back:1 idx:1 samel:1 backl:1 sameg:1 backg:1 same3:1 back3:1 */
#ifdef __QELC__
typedef unsigned short addr_t;
typedef unsigned short long addr3_t;
typedef short long saddr3_t;
#else
typedef unsigned long addr_t;
typedef unsigned long addr3_t;
typedef long saddr3_t;
#endif
const unsigned char table[3] = { 5, 6, 7 };
const unsigned char *gp = &table[0];
addr_t pw, pc;
unsigned long lw;
unsigned char same, back, idx, samel, backl, sameg, backg;
unsigned char sel, k = 2;
/* three-byte numbers: each case a bit, set when the number is the word's and when the
   number made a pointer again reads the table's byte */
unsigned char same3, back3;
addr3_t g3;

static void check3(unsigned char flag, addr3_t n, addr_t w, unsigned char want) {
  if (n == (addr3_t)w) same3 |= flag;
  if (*(const unsigned char *)(addr_t)n == want) back3 |= flag;
}

static addr3_t number3_of(const unsigned char *p) { return (addr3_t)p; }

static addr_t number_of(const unsigned char *p) { return (addr_t)p; }

void main(void) {
  const unsigned char *p = &table[1];
  const unsigned char *q;
  if (sel) { p = &table[2]; gp = &table[1]; }
  pw = (addr_t)p;
  pc = (addr_t)&table[1];
  same = pw == pc;
  q = (const unsigned char *)pw;
  back = *q;
  idx = (unsigned char)(pw - (addr_t)table);
  lw = (unsigned long)p;
  samel = lw == (unsigned long)&table[1];
  q = (const unsigned char *)(addr_t)lw;
  backl = *q;
  sameg = number_of(gp) == (addr_t)&table[0];
  backg = *(const unsigned char *)number_of(gp);
  check3(0x01, (addr3_t)&table[1], (addr_t)&table[1], 6);
  check3(0x02, (addr3_t)(saddr3_t)&table[2], (addr_t)&table[2], 7);
  check3(0x04, (addr3_t)&table[k], (addr_t)&table[k], 7);
  check3(0x08, (addr3_t)gp, (addr_t)gp, 5);
  check3(0x10, (addr3_t)p, (addr_t)p, 6);
  check3(0x20, number3_of(p), (addr_t)p, 6);
  g3 = (addr3_t)&table[1];
  check3(0x40, g3, (addr_t)&table[1], 6);
  if (*(const unsigned char *)g3 == 6) back3 |= 0x80;
  g3 = (addr3_t)table;
  if (g3 == (addr3_t)(addr_t)table && *(const unsigned char *)(g3 + 2) == 7) same3 |= 0x80;
  for (;;) ;
}
