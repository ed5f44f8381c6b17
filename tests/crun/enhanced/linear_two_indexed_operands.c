/* Operators whose two operands are both elements at variable indexes, with arrays in
   linear memory (larger than a bank) against each other and against banked arrays:
   compound assignments, expressions and compares, indexes past a 256-byte boundary. */
/* dump: s1:2 s2:2 s3:1 s4:2 r1:1 r4:1 r5:1 r6:1 */
unsigned char big[300], big2[200];
unsigned char small[8];
bank2 unsigned char banked[8];
unsigned char r1, r4, s3;
unsigned int s1, s2, s4;
unsigned char grid[3][100];
unsigned char r5, r6;

void mix(unsigned int i, unsigned char j, unsigned char k) {
  big[i] += big2[j];
  big2[j] -= big[i];
  big[i] ^= small[k];
  small[k] |= big[i];
  banked[k] &= big2[j];
  big2[j] += banked[k];
  r1 += big[i] - big2[j];
  if (big[i] < big2[j]) r4 |= 1;
  if (small[k] == banked[k]) r4 |= 2;
  if (big2[j] >= big[i]) r4 |= 4;
}

/* rows of a two-dimensional array in linear memory, the second row past a 256-byte
   boundary from the first */
void rows_of(unsigned char i, unsigned char j) {
  r5 ^= grid[1][i] ^ grid[2][j];
  grid[0][i] += grid[2][j];
  grid[2][j] -= grid[1][i];
  if (grid[1][i] < grid[2][j]) r5 += 0x10;
  grid[1][j] |= small[i & 7];
}

/* indexes of a word's width computed in the expression: the high byte counts */
void computed(unsigned int w, unsigned char j) {
  r6 += big[w + j] ^ big2[j];
  big[w * 2u] -= big[w + 1];
}

void main(void) {
  unsigned int i;
  unsigned char j, k;
  for (i = 0; i < 300; i++) big[i] = (unsigned char)(i * 7 + 1);
  for (j = 0; j < 200; j++) big2[j] = (unsigned char)(j * 13 + 2);
  for (k = 0; k < 8; k++) {
    small[k] = k * 29;
    banked[k] = 0xF0 ^ k;
  }
  for (i = 0; i < 300; i += 17)
    mix(i, (unsigned char)(199 - i / 2), (unsigned char)(i & 7));
  for (j = 0; j < 3; j++)
    for (k = 0; k < 100; k++) grid[j][k] = j * 31 + k * 3;
  for (j = 0; j < 100; j += 9)
    for (k = 1; k < 100; k += 23) rows_of(j, k);
  s4 = 0;
  for (j = 0; j < 3; j++)
    for (k = 0; k < 100; k++) s4 = s4 * 3 + grid[j][k];
  computed(140, 120);
  computed(149, 3);
  s1 = 0;
  for (i = 0; i < 300; i++) s1 = s1 * 3 + big[i];
  s2 = 0;
  for (j = 0; j < 200; j++) s2 = s2 * 5 + big2[j];
  s3 = 0;
  for (k = 0; k < 8; k++) s3 = s3 * 7 + small[k] + banked[k];
  for (;;) ;
}
