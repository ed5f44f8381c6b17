/* Byte indexes and addends that are bytes in memory on QEL12, added to an address or a
   constant loaded first (no addlw): elements of byte and word arrays read, stored and
   changed at an index in another bank than the array, word elements at an index added
   twice (a volatile index, read once, kept in W instead), elements of a constant table,
   and bytes plus constants of every size that stays a byte (1 and 255 are incf and
   decf), with the carry and zero flags that a compare after them reads. */
/* dump: ab:4 cw:8 lw:8 r:8 s:2 z:1 */
unsigned char ab[4];
bank1 unsigned short cw[4];
unsigned short lw[4];
bank1 unsigned char i1;
unsigned char i0;
volatile unsigned char vi;
unsigned char r[8], z;
unsigned short s;
const unsigned char t[6] = {9, 250, 17, 128, 3, 77};
const unsigned short tw[4] = {1000, 65000, 7, 40000};
bank1 unsigned char k1 = 200;
unsigned char k0 = 7;

void elements(void) {
  ab[i1] = k0;                  /* byte store at an index of bank 1 */
  ab[i0] += k1;
  cw[i0] = s;                   /* word store at a doubled index of bank 0 */
  cw[i1] += tw[i0];
  lw[i1] = cw[i0] + 1;
  lw[vi] ^= 0x5A5A;             /* volatile index */
  s += t[i1] + t[i0 + 1];
}

void addends(void) {
  r[0] = (unsigned char)(k1 + 48);
  r[1] = (unsigned char)(k1 + 56);    /* wraps: carry out */
  r[2] = (unsigned char)(k0 + 1);
  r[3] = (unsigned char)(k0 + 255);
  r[4] = (unsigned char)(k0 + 2);
  r[5] = (unsigned char)(k1 + 254);
  if ((unsigned char)(k1 + 56) == 0) z |= 1;
  if ((unsigned char)(k0 + 249) == 0) z |= 2;
  r[6] = (unsigned char)(i1 + 100) > 150 ? 1 : 2;
  r[7] = (unsigned char)(ab[i0] + 3);
}

void main(void) {
  unsigned char n;
  for (n = 0; n < 4; n++) {
    ab[n] = n * 37 + 5;
    cw[n] = 1000u * n + 11;
    lw[n] = 60000u - n;
  }
  for (n = 0; n < 4; n++) {
    i0 = n;
    i1 = 3 - n;
    vi = (unsigned char)(n ^ 1);
    s = s * 3 + n;
    elements();
    k1 += 3;
    k0 += 50;
    addends();
  }
  for (;;) ;
}
