/* Masks and comparisons that a narrower width computes alike, over values at the edges:
   a widened unsigned byte masked by a word (through a shift, an or and an exclusive or of
   constants, one of them beyond the byte), a shifted word or long cut to a byte and
   masked, a widened signed value against a small constant, and two widened values
   compared, of classes that a narrower type holds together and of classes that it does
   not. Each result goes into a sum of bits. */
/* dump: masks:2 cuts:2 tests:2 pairs:2 */
unsigned char bytes[6] = {0, 1, 0x7F, 0x80, 0xC3, 0xFF};
unsigned int words[5] = {0, 0x00FF, 0x1234, 0x8001, 0xFFFF};
signed char chars[6] = {-128, -1, 0, 99, 100, 127};
int ints[6] = {-32768, -300, -1, 0, 999, 32767};
unsigned int masks, cuts, tests, pairs;
unsigned long wide = 0x8765431DUL;
int big = -2;

void main(void)
{
  unsigned char i, j, a;
  unsigned int w;
  signed char s;
  int t;
  for (i = 0; i < 6; i++)
    for (j = 0; j < 5; j++) {
      a = bytes[i];
      w = words[j];
      masks = masks * 3 + ((unsigned int)a & w);
      masks = masks * 3 + (((unsigned int)a >> 1) & w);
      masks = masks * 3 + (((unsigned int)a | 0x40) & w);
      masks = masks * 3 + (((unsigned int)a ^ 0x1F0) & w);
      masks = masks * 3 + (unsigned int)((unsigned long)a & (wide + w));
      masks = masks * 3 + (unsigned int)((int)a & big);
    }
  for (j = 0; j < 5; j++) {
    w = words[j];
    cuts = cuts * 5 + ((unsigned char)(w >> 3) & 7);
    cuts = cuts * 5 + ((unsigned char)(w >> 4) & 0x0F);
    cuts = cuts * 5 + ((unsigned char)(w >> 3) & 0x1F);
    cuts = cuts * 5 + ((unsigned char)(w >> 3) & 0x3F);
    cuts = cuts * 5 + ((unsigned char)((wide + w) >> 5) & 7);
  }
  for (i = 0; i < 6; i++) {
    s = chars[i];
    t = ints[i];
    tests = tests * 2 + ((unsigned int)s < 100);
    tests = tests * 2 + ((unsigned int)s >= 99);
    tests = tests * 2 + ((unsigned int)s == 127);
    tests = tests * 2 + (100 > (unsigned int)s);
    tests = tests * 2 + ((unsigned long)t < 1000);
    tests = tests * 2 + ((unsigned int)s < 128);
  }
  for (i = 0; i < 6; i++)
    for (j = 0; j < 6; j++) {
      t = ints[i];
      a = bytes[j];
      pairs = pairs * 2 + ((long)t < (long)a);
      pairs = pairs * 2 + ((long)t >= (long)ints[j]);
      pairs = pairs * 2 + ((long)(unsigned int)t < (long)words[j % 5]);
      pairs = pairs * 2 + ((unsigned long)t < (unsigned long)(unsigned int)ints[j]);
      pairs = pairs * 2 + ((long)chars[i] > (long)a);
    }
  for (;;) ;
}
