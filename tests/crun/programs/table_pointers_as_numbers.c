/* A one-byte pointer into the constant tables converted to an integer gives the table
   byte's whole address, the number the same address converted as a constant gives, and
   the number converted back reaches the same byte. */
/* dump: same:1 back:1 idx:1 samel:1 backl:1 sameg:1 backg:1 */
#ifdef __QELC__
typedef unsigned short addr_t;
#else
typedef unsigned long addr_t;
#endif
const unsigned char table[3] = { 5, 6, 7 };
const unsigned char *gp = &table[0];
addr_t pw, pc;
unsigned long lw;
unsigned char same, back, idx, samel, backl, sameg, backg;
unsigned char sel;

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
  for (;;) ;
}
