/* Word shifts by constants inside expressions, and the high word of a long. */
/* dump: r1:2 r2:2 r3:2 r4:2 */
unsigned int a = 0x1234, r1, r2, r3, r4;
int s = -3000;
unsigned char c = 0xC5;
unsigned long l = 0xA1B2C3D4;

void main(void)
{
  r1 = (a << 4) ^ (a >> 3);
  r2 = ((unsigned int)c << 10) | ((unsigned int)c << 15) | (unsigned int)(s >> 5);
  r3 = (unsigned int)(l >> 16) ^ (unsigned int)l;
  r4 = (unsigned int)(l >> 16) + (a >> 12);
  for (;;) ;
}
