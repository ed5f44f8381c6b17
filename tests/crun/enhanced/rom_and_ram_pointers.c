/* Pointers to constant tables in program memory: walked, indexed by a byte, and one
   pointer that reaches a table and a RAM array alike. */
/* dump: s:1 t:1 u:1 v:1 */
const unsigned char tab[6] = {3, 5, 7, 11, 13, 17};
unsigned char ram[3] = {40, 50, 60};
const unsigned char *p, *either;
unsigned char s, t, u, v, k = 4;

unsigned char sum(const unsigned char *q, unsigned char n)
{
  unsigned char a = 0, i;
  for (i = 0; i < n; i++)
    a += q[i];
  return a;
}

void main(void)
{
  unsigned char i;
  p = tab;
  for (i = 0; i < 6; i++) {
    s += *p;
    p++;
  }
  p = tab;
  t = p[k];
  u = sum(tab, 6) ^ sum(ram, 3);
  either = ram;
  v = either[1];
  either = tab;
  v += either[2];
  for (;;) ;
}
