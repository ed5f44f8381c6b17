/* Bits, an absolute byte in the middle of bank 0 and an array that fills the bank beside
   it: the bits and the array are placed in the pieces the absolute byte leaves, and none
   of them may land on it. Every byte and bit is written, then all are read back. */
/* dump: result:2 */
unsigned char mid @ 0x40;
bit b1, b2, b3;
unsigned char big[40];
unsigned char low_side[20];
unsigned int result;

int main(void) {
  unsigned char i;
  unsigned int s = 0;
  mid = 0x5A;
  for (i = 0; i < 40; i++) big[i] = 0xFF;
  for (i = 0; i < 20; i++) low_side[i] = 0xEE;
  b1 = 1;
  b2 = 0;
  b3 = 1;
  for (i = 0; i < 40; i++) s += big[i];
  for (i = 0; i < 20; i++) s += low_side[i];
  result = (mid == 0x5A) + 2 * (s == 40u * 255u + 20u * 0xEEu) + 4 * b1 + 8 * b3 + 16 * b2;
  for (;;) ;
}
