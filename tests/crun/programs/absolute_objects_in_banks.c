/* dump: mid:1 first1:2 last1:1 big:40 wide:30 tail:20 sum:2 intact:1 */
/* Absolute objects at the start, in the middle and at the end of a bank, with arrays
   that fill the rest of the banks around them: every array is written over its whole
   length, then the absolute objects are written, and the arrays are summed again. An
   array placed over an absolute object would change its sum or the object's value. */
unsigned char mid @ 0x40;
unsigned int first1 @ 0xA0;
unsigned char last1 @ 0xEF;
unsigned char big[40];
unsigned char wide[30];
unsigned char tail[20];
unsigned int sum;
unsigned char intact;

static unsigned int sum_all(void) {
  unsigned int s = 0;
  unsigned char i;
  for (i = 0; i < sizeof big; i++) s += big[i];
  for (i = 0; i < sizeof wide; i++) s += wide[i];
  for (i = 0; i < sizeof tail; i++) s += tail[i];
  return s;
}

void main(void) {
  unsigned char i;
  unsigned int before;
  mid = 0x5C;
  first1 = 0x1234;
  last1 = 0xC3;
  for (i = 0; i < sizeof big; i++) big[i] = (unsigned char)(i * 3 + 1);
  for (i = 0; i < sizeof wide; i++) wide[i] = (unsigned char)(0x80 + i);
  for (i = 0; i < sizeof tail; i++) tail[i] = (unsigned char)(0xF0 - i);
  intact = mid == 0x5C && first1 == 0x1234 && last1 == 0xC3;
  before = sum_all();
  mid = 0xFF;
  first1 = 0xFFFF;
  last1 = 0xFF;
  sum = sum_all();
  if (sum != before) intact = 0;
  mid = 0xA5;
  for (;;) ;
}
