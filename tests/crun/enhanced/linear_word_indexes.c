/* Arrays in linear memory reached at indexes of a word's width: rows longer than 256
   bytes (a row offset past 255, computed from a variable row by the multiplication
   helper), a word variable index and a byte index beside it in one operation. */
/* dump: s:2 r7:1 r8:1 r9:1 */
unsigned char wide[3][300];
unsigned char r7, r8, r9;
unsigned int s;

void wide_rows(unsigned char j, unsigned int w) {
  r7 = wide[1][j] ^ wide[2][j + 1];
  r8 = wide[2][w];
  wide[1][w] += wide[2][j];
  r9 = wide[1][w];
}

void main(void) {
  unsigned int i;
  unsigned char k;
  for (k = 0; k < 3; k++)
    for (i = 0; i < 300; i++) wide[k][i] = (unsigned char)(k * 101 + i * 7 + i / 256);
  wide_rows(200, 280);
  wide_rows(3, 299);
  s = 0;
  for (k = 0; k < 3; k++)
    for (i = 0; i < 300; i++) s = s * 3 + wide[k][i];
  for (;;) ;
}
