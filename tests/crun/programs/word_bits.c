/* Word & | ^ with constants and variables, as assignments and compound assignments. */
/* dump: w1:2 w2:2 w3:2 w4:2 w5:2 w6:2 i1:2 i2:2 m:2 */
unsigned int w1 = 0x1234, w2 = 0xABCD, w3, w4 = 0x5555, w5 = 0x00FF, w6;
int i1 = -2, i2 = 0x0F0F;
unsigned int m = 0x0FF0;

void main(void)
{
  w1 = w1 & 0x0FF0;
  w2 ^= 0xFF00;
  w3 = w2 | m;
  w4 &= m;
  w5 |= 0x1200;
  w6 = w1 ^ w2;
  w6 ^= w5;
  i1 &= i2;
  i2 = i2 | 0x8000;
  m = m ^ w4;
  w4 |= w1;
  w5 &= 0xFF00;
  for (;;) ;
}
