/* One column of a two-dimensional constant table at a variable row (t[i][2]) for bytes,
   words and longs, in the space of Q12A. */
/* dump: sb:2 sw:2 sl:4 */
const unsigned char tb[4][3] = {{1, 2, 3}, {40, 50, 60}, {7, 8, 9}, {200, 201, 202}};
const unsigned short tw[3][4] = {{0x1111, 2, 0x3333, 4}, {5, 0xFFFF, 7, 0x8000}, {9, 10, 0xABCD, 12}};
const long tl[2][3] = {{1, 0x10000L, 3}, {-1, 5, 0x12345678L}};
unsigned short sb, sw;
long sl;
unsigned char rows = 3;
void main(void) {
  unsigned char i;
  for (i = 0; i <= rows; i++) sb += tb[i][2] + tb[i][0];
  for (i = 0; i < rows; i++) sw += tw[i][2];
  for (i = 0; i < 2; i++) sl += tl[i][2];
  for (;;) ;
}
