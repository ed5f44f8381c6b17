/* Operators whose two operands are both byte array elements at variable indexes (QEL12:
   FSR selects the bank as well): compound assignments, expressions and compares, one
   array against itself and arrays in different banks. */
/* dump: ab:4 bb:4 cb:4 r1:1 r4:1 */
unsigned char ab[4], bb[4];
bank1 unsigned char cb[4];
unsigned char r1, r4;

void bytes(unsigned char i, unsigned char j) {
  ab[i] += bb[j];
  ab[j] -= cb[i];
  cb[i] &= ab[j];
  cb[j] |= bb[i];
  bb[i] ^= cb[j];
  ab[i] |= ab[j];
  r1 += ab[i] ^ cb[j];
  if (ab[i] < cb[j]) r4 |= 1;
  if (bb[i] == bb[j]) r4 |= 2;
  if (cb[i] >= ab[j]) r4 |= 4;
}

void main(void) {
  unsigned char i, j;
  for (i = 0; i < 4; i++) {
    ab[i] = i * 37 + 5;
    bb[i] = 200 - i * 11;
    cb[i] = i ^ 0x5A;
  }
  for (i = 0; i < 4; i++)
    for (j = 0; j < 4; j++) bytes(i, 3 - j);
  for (;;) ;
}
