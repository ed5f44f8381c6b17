/* Elements through pointers at indexes computed at int width (a sum of two byte
   variables, a difference), into a RAM array and a constant table. */
/* dump: a:1 b:1 c:1 n:1 */
const unsigned char tab[8] = {2, 3, 5, 7, 11, 13, 17, 19};
unsigned char buf[8] = {9, 8, 7, 6, 5, 4, 3, 2};
unsigned char a, b, c, n;

unsigned char pick(const unsigned char *in, unsigned char i, unsigned char run)
{
  return in[i + run];
}

void main(void)
{
  unsigned char i;
  a = pick(tab, 2, 3) + pick(buf, 1, 6);
  for (i = 0; i < 4; i++)
    b += pick(tab, i, i) ^ pick(buf, 4, i);
  c = pick(buf, 7, 0);
  for (i = 0; i < 8; i++)
    if (pick(tab, i, 0) > pick(buf, 0, i))
      n++;
  for (;;) ;
}
