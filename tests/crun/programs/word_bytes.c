/* The high byte of a word as a byte, and a byte moved into the high byte of a word. */
/* dump: h:1 k:1 w:2 x:2 */
unsigned int src = 0xA55A, w, x = 0x0102;
unsigned char h, k = 0x3C;

void main(void)
{
  h = (unsigned char)(src >> 8);
  w = ((unsigned int)k << 8) | h;
  x = x ^ ((unsigned int)h << 8);
  k = (unsigned char)(x >> 8) + k;
  for (;;) ;
}
