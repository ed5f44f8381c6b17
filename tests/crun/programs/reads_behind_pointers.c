/* Reads behind a pointer (*(p - 1), *(p - k), p[-k]): bytes, words and longs in data
   memory and in a constant table, by a constant, an unsigned and a signed byte and a
   word, through one-byte pointers and through a pointer that reaches both memories; and
   a table pointer plus an index and a constant (*(s + k + 1)). */
/* dump: b:8 w:8 l:8 m:3 n:3 */
#ifdef __QELC__
typedef unsigned int u16;
typedef unsigned long u32;
#else
typedef unsigned short u16;
typedef unsigned int u32;
#endif
unsigned char xb[6] = {1, 2, 3, 4, 5, 6};
u16 xw[4] = {0x1111, 0x2222, 0x3333, 0x4444};
const char s[] = "hello";
const u32 tl[3] = {0x11223344UL, 0x55667788UL, 0x99AABBCCUL};
unsigned char *p;
u16 *wp;
const char *cp;
const u32 *lp;
const unsigned char *mp;
unsigned char k = 2, b[8], m[3], n[3];
signed char sk = -1;
u16 wk = 1, w[4];
u32 l[2];
void data_reads(void) {
  p = xb + 4; wp = xw + 3;
  b[0] = *(p - 1); b[1] = *(p - k); b[2] = p[-k]; b[3] = *(p - wk);
  w[0] = *(wp - 1); w[1] = *(wp - k); w[2] = wp[-wk]; w[3] = *(wp + sk);
}
void table_reads(void) {
  cp = s + 4; lp = tl + 2;
  b[4] = *(cp - 1); b[5] = *(cp - k); b[6] = *(cp - (unsigned char)(k + 1)); b[7] = cp[-wk];
  l[0] = *(lp - 1); l[1] = lp[-k];
  cp = s + 1;
  n[0] = *(cp + k + 1); n[1] = *(cp + k - 2); n[2] = *(cp + sk + 2);
}
void main(void) {
  data_reads();
  table_reads();
  mp = (k & 1) ? xb + 3 : (const unsigned char *)s + 3;
  m[0] = *(mp - 1); m[1] = *(mp - k);
  mp = (k & 2) ? (const unsigned char *)s + 3 : xb + 3;
  m[2] = *(mp - wk);
  for (;;) ;
}
