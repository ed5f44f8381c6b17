/* Byte array elements shifted in place by a count in a variable (QEL12: the count is
   fetched before FSR, which selects the bank as well, is loaded): at an index and through
   a pointer, left and right, signed and unsigned, counts from 0 past the byte's width
   (left: only as far as the promoted int holds the value); the counts in another bank
   than the elements. */
/* dump: sl:8 sr:8 ul:8 ur:8 pl:8 pr:8 */
signed char sl[8], sr[8], pl[8];
unsigned char ul[8], ur[8], pr[8];
bank2 unsigned char n, m;
bank2 signed char *sp;
bank2 unsigned char *up;
unsigned char i;
const signed char start[8] = {1, -1, 53, -49, 127, -128, 0, 85};
const unsigned char counts[8] = {0, 1, 3, 7, 8, 9, 15, 2};

void main(void)
{
  for (i = 0; i < 8; i++) {
    n = counts[i]; m = n & 7;
    sl[i] = start[i] & 0x7F; sl[i] <<= m;
    sr[i] = start[i]; sr[i] >>= n;
    ul[i] = (unsigned char)start[i]; ul[i] <<= m;
    ur[i] = (unsigned char)start[i]; ur[i] >>= n;
    sp = &pl[i]; *sp = start[i]; *sp >>= n;
    up = &pr[i]; *up = (unsigned char)start[i]; *up >>= n; *up <<= (unsigned char)(n & 3);
  }
  for (;;) ;
}
