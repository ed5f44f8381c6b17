/* Absolute constant tables where QEL12's computed jump reaches them (the first 256
   words of a page): in the second page and in the first, beside an ordinary table. Bytes
   at a variable and a constant index and the first byte, words and longs at a variable
   index and at constant ones; each read goes through the entry that selects the
   table's page. */
/* dump: x:1 y:1 z:1 w:2 v:2 l:4 */
const unsigned char t[5] @ 0x280 = {3, 5, 7, 11, 13};
const unsigned short ws[3] @ 0x2F0 = {1000, 60000, 5};
const long ls[2] @ 0x0C0 = {70000, -3};
const unsigned char u[4] = {1, 2, 3, 4};
unsigned char x, y, z, i = 3;
unsigned short w, v;
long l;

void main(void)
{
  x = t[i];
  y = t[1] + t[i - 2] + u[i];
  z = t[0];
  w = ws[i - 2];
  v = ws[0] + ws[2];
  l = ls[i - 2] + ls[0];
  for (;;) ;
}
