/* Operators whose two operands are both array elements at variable indexes: compound
   assignments of bytes, words and longs, element against element in expressions and
   compares, one array against itself, and arrays in different banks. */
/* Words and longs stay below the target's widths where they are compared, so that the
   host's wider int and long give the same results; sw and sl fold their arrays. */
/* dump: ab:8 bb:8 cb:8 sw:2 sl:4 r1:1 r2:2 r3:4 r4:1 r5:2 r6:1 r7:1 r8:2 rows:12 r9:1 */
unsigned char ab[8], bb[8];
bank1 unsigned char cb[8];
unsigned int aw[4];
bank1 unsigned int bw[4];
unsigned long al[3], bl[3];
unsigned char r1, r4, r6, r7, r9;
unsigned char rows[3][4];
unsigned int wrows[3][4];
unsigned int r2, r5, r8, sw;
unsigned long r3, sl;

void bytes(unsigned char i, unsigned char j) {
  ab[i] += bb[j];
  ab[j] -= cb[i];
  cb[i] &= ab[j];
  cb[j] |= bb[i];
  bb[i] ^= cb[j];
  ab[i] = ab[i] + bb[j];
  ab[i] |= ab[j];
  r1 = ab[i] ^ cb[j];
  r1 += bb[i] - cb[j];
  if (ab[i] < cb[j]) r4 |= 1;
  if (bb[i] == bb[j]) r4 |= 2;
  if (cb[i] >= ab[j]) r4 |= 4;
  if (ab[i] != cb[i]) r4 |= 8;
}

void words(unsigned char i, unsigned char j) {
  aw[i] += bw[j];
  bw[i] ^= aw[j];
  aw[j] &= bw[i] | 0x0F0F;
  aw[j] ^= bw[i];
  r2 = aw[i] - bw[j];
  if (aw[i] > bw[j]) r6 |= 1;
  if (aw[j] == bw[i]) r6 |= 2;
  r5 += ab[i] * bb[j];
  r5 += aw[i] * bw[j];
}

void longs(unsigned char i, unsigned char j) {
  al[i] += bl[j];
  bl[j] ^= al[i];
  al[j] |= bl[i];
  r3 = al[i] ^ bl[j];
  if (al[i] < bl[j]) r6 |= 4;
  if (al[j] != bl[j]) r6 |= 8;
}

/* rows of two-dimensional arrays: a constant offset plus a variable index on each side */
void rows_of(unsigned char i, unsigned char j) {
  r7 ^= rows[1][i] ^ rows[2][j];
  rows[0][i] += rows[2][j];
  rows[2][j] -= rows[1][i];
  if (rows[1][i] < rows[2][j]) r7 += 0x10;
  r8 += wrows[1][i] + wrows[2][j];
  wrows[0][j] += wrows[2][i];
  if (wrows[2][i] != wrows[1][j]) r8 ^= 0x0100;
}

/* an element beside a call whose function works on two elements itself: the register
   that reaches the element must not be one the call changes */
unsigned char pair(unsigned char i, unsigned char j) {
  bb[i] += ab[j];
  return bb[i] ^ ab[j];
}
void beside_calls(unsigned char i, unsigned char j) {
  ab[i] += pair(j, i);
  r9 ^= bb[j] + pair(i, j);
  if (ab[j] < pair(j, j)) r9++;
}

void main(void) {
  unsigned char i, j;
  for (i = 0; i < 8; i++) {
    ab[i] = i * 37 + 5;
    bb[i] = 200 - i * 11;
    cb[i] = i ^ 0x5A;
  }
  for (i = 0; i < 4; i++) {
    aw[i] = i * 1000u + 300;
    bw[i] = 2000u + i * 77u;
  }
  for (i = 0; i < 3; i++) {
    al[i] = i * 1234567ul + 89;
    bl[i] = 300000000ul + i * 98765ul;
  }
  for (i = 0; i < 8; i++)
    for (j = 0; j < 8; j += 3) bytes(i, j);
  for (i = 0; i < 4; i++)
    for (j = 0; j < 4; j++) words(i, 3 - j);
  for (i = 0; i < 3; i++)
    for (j = 0; j < 3; j++) longs(j, i);
  for (i = 0; i < 8; i++) beside_calls(i, 7 - i);
  for (i = 0; i < 3; i++)
    for (j = 0; j < 4; j++) rows[i][j] = i * 50 + j * 7;
  for (i = 0; i < 3; i++)
    for (j = 0; j < 4; j++) wrows[i][j] = i * 300u + j;
  for (i = 0; i < 4; i++)
    for (j = 0; j < 3; j++) rows_of(i, j);
  sw = 0;
  for (i = 0; i < 4; i++) sw = sw * 3 + aw[i] + bw[i] * 5;
  sl = 0;
  for (i = 0; i < 3; i++) sl = sl * 7 + al[i] + bl[i] * 3;
  for (;;) ;
}
