/* One column of a two-dimensional constant table at a variable row (t[i][2]): bytes,
   words and longs, the first, a middle and the last column, summed over the rows and
   picked by a row number passed to a function. */
/* dump: sb:2 sw:2 sl:4 first:1 last:2 pick:4 */
#ifdef __QELC__
typedef unsigned int u16;
typedef unsigned long u32;
#else
typedef unsigned short u16;
typedef unsigned int u32;
#endif
const unsigned char tb[4][3] = {{1, 2, 3}, {40, 50, 60}, {7, 8, 9}, {200, 201, 202}};
const u16 tw[3][4] = {{0x1111, 2, 0x3333, 4}, {5, 0xFFFF, 7, 0x8000}, {9, 10, 0xABCD, 12}};
const u32 tl[3][3] = {{1, 0x10000UL, 3}, {0xFFFFFFFFUL, 5, 0x12345678UL}, {7, 8, 0x80000000UL}};
u16 sb, sw;
u32 sl, pick;
unsigned char first, rows = 3;
u16 last;
u32 row_pick(unsigned char i) { return tl[i][1] + tw[i][1]; }
void main(void) {
  unsigned char i;
  for (i = 0; i <= rows; i++) sb += tb[i][2] + tb[i][1];
  for (i = 0; i < rows; i++) {
    sw += tw[i][2];
    sl += tl[i][2] ^ tl[i][0];
    first ^= tb[i][0];
    last = tw[i][3];
  }
  pick = row_pick(2) + row_pick(rows - 2);
  for (;;) ;
}
