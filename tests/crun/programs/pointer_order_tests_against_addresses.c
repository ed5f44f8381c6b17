/* Order tests of pointers against an array's address, with the address on either side
   and moved by a constant, as values and as loop and branch conditions: a pointer into
   RAM that a pointer to pointers reaches (two bytes wide on the 14-bit chips) and a
   pointer into a constant string. The simplifier writes "p > a" as "a < p", which no
   rule took with the address on the left (712 before). */
/* dump: r:8 n:2 m:2 */
unsigned char g[6] = {1, 2, 3, 4, 5, 6};
const char s[6] = "abcde";
unsigned char *p = g + 3;
unsigned char **gp = &p;
const char *c = s + 4;
unsigned char r[8];
unsigned char n[2], m[2];

void main(void)
{
  r[0] = p > g;
  r[1] = g < p;
  r[2] = p <= g + 2;
  r[3] = g + 3 >= *gp;
  r[4] = c > s;
  r[5] = s + 4 < c;
  r[6] = c >= s + 1;
  r[7] = s + 5 > c;
  while (*gp > g) { --*gp; n[0]++; }
  while (c > s) { c--; n[1] += *c; }
  if (s < c) m[0] = 1; else m[0] = 2;
  if (g + 1 <= p) m[1] = 3; else m[1] = *p;
  for (;;) ;
}
