/* dump: r1:1 r2:1 r3:1 r4:1 r5:1 v1:2 v2:2 v3:2 v4:2 */
/* A pointer into the constant tables stored inside a test against null: the store goes
   in front of the test and must keep the pointer's own width, whatever width the test
   reads its value at. Taken from an element of a table of such pointers, through a
   pointer to one, along a chain of stores, and null itself. */
const int one = 0x1234;
const int two = 0x5678;
const int *tab[3] = {&one, &two, &one};
const int *p1, *p2, *p3, *p4;
const int *q = &two;
const int **pq = &q;
const int *none;
const int **pnone = &none;
unsigned char r1, r2, r3, r4, r5;
unsigned int v1, v2, v3, v4;

void main(void) {
  unsigned char i = 1;
  r1 = ((p1 = tab[1]) == (void *)0);
  r2 = ((p2 = *pq) != 0);
  r3 = !(p3 = (tab[2] = tab[i]));
  if ((p4 = *pnone) == 0) r4 = 7;
  r5 = (p1 = tab[i + 1]) ? 3 : 4;
  v1 = *p1;
  v2 = *p2;
  v3 = *p3;
  v4 = p4 == 0 ? 0xBEEF : 1;
  for (;;) ;
}
