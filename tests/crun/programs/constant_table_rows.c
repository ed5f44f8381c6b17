/* An element of one row of a two-dimensional constant table at a variable index
   (t[1][i]): bytes, words and longs, by an unsigned byte, a signed byte and a word, a row
   picked in a function, and the same rows of arrays in data memory. */
/* dump: b:3 w:6 l:12 sw:2 sl:4 rb:1 rw:2 rl:4 */
#ifdef __QELC__
typedef unsigned int u16;
typedef unsigned long u32;
#else
typedef unsigned short u16;
typedef unsigned int u32;
#endif
const unsigned char tb[3][3] = {{1, 2, 3}, {40, 50, 60}, {7, 8, 9}};
const u16 tw[2][3] = {{0x1111, 2, 0x3333}, {0xFFFF, 0x8000, 0xABCD}};
const u32 tl[2][3] = {{1, 0x10000UL, 3}, {0xFFFFFFFFUL, 5, 0x12345678UL}};
unsigned char xb[2][3] = {{1, 2, 3}, {4, 5, 6}};
u16 xw[2][3] = {{1, 2, 3}, {0x4444, 0x5555, 0x6666}};
u32 xl[2][2] = {{1, 2}, {0x7777777UL, 0x88888888UL}};
unsigned char i = 2, j;
signed char si = 1;
u16 wi = 1;
unsigned char b[3], rb;
u16 w[3], sw, rw;
u32 l[3], sl, rl;
u16 last_word(unsigned char k) { return tw[1][k] + tw[0][k]; }
u32 middle_long(u16 k) { return tl[1][k] ^ tl[0][k]; }
void main(void) {
  b[0] = tb[1][i]; b[1] = tb[2][si]; b[2] = tb[1][wi];
  w[0] = tw[1][i]; w[1] = tw[1][si]; w[2] = tw[1][wi];
  l[0] = tl[1][i]; l[1] = tl[1][si]; l[2] = tl[1][wi];
  for (j = 0; j < 3; j++) {
    sw += tw[1][j] ^ last_word(j);
    sl += tl[1][j] + middle_long(j);
  }
  rb = xb[1][i] + xb[1][wi];
  rw = xw[1][i] + xw[1][si];
  rl = xl[1][si] + xl[1][wi - 1];
  for (;;) ;
}
