/* Byte and word shifts by constant counts, signed and unsigned, and compound shifts. */
/* dump: u1:1 u2:1 u3:1 u4:1 u5:1 s1:1 s2:1 s3:1 s4:1 c1:1 c2:1 c3:1 w1:2 w2:2 w3:2 w4:2 w5:2 i1:2 i2:2 i3:2 i4:2 cw:2 */
unsigned char u1 = 0xB5, u2 = 0xB5, u3, u4, u5;
signed char s1 = -100, s2 = -100, s3, s4 = -3;
unsigned char c1 = 0x81, c2 = 0x81, c3 = 0x6B;
unsigned int w1 = 0x8421, w2 = 0x8421, w3, w4 = 0xF00F, w5;
int i1 = -1000, i2, i3 = -30000, i4 = 0x7ABC;
unsigned int cw = 0x1234;

void main(void)
{
  u3 = u1 << 3;
  u4 = u2 >> 2;
  u5 = c3 << 7;
  u1 = u1 << 1;
  u2 = u2 >> 5;
  s3 = s1 >> 2;
  s2 = s2 >> 6;
  s1 = s1 << 2;
  s4 >>= 7;
  c1 <<= 2;
  c2 >>= 7;
  c3 >>= 4;
  w3 = w1 << 4;
  w5 = w4 >> 12;
  w1 = w1 >> 3;
  w2 = w2 << 9;
  w4 <<= 8;
  i2 = i1 >> 3;
  i1 = i1 >> 10;
  i3 >>= 8;
  i4 >>= 8;
  cw <<= 1;
  cw >>= 8;
  for (;;) ;
}
