/* The store of an element's address into a pointer to constants, compared with null
   where the comparison's value is thrown away or tested: the store is made, at the
   pointer's width. */
/* dump: r:1 s:1 t:2 */
unsigned char r, s;
int t;
int g[3] = {4, 5, 6};

void main(void) {
  const char *p;
  const int *q;
  char a[2];
  a[1] = 7;
  (p = &a[1]) != 0;
  r = *p;
  if ((p = &a[0]) != 0) a[0] = 9;
  s = *p;
  (q = &g[2]) == 0;
  t = *q;
  if ((q = &g[1]) == 0) t = 0;
  t += *q;
  for (;;) ;
}
