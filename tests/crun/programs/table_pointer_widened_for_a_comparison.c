/* dump: r:2 s:2 */
/* A constant pointer object in a table, one byte wide (its target lies in the first
   banks), held in a two-byte temporary beside a two-byte pointer that an assignment in
   the same comparison makes (the locals lie in the upper banks): its byte alone is read
   from the table (reading two ran past the table's end). */
long *g183[2];
long * * const g182 = &g183[0];
long **pv;
int r, s;
char fill0[78], fill1[78];

void f(void) {
  long *l22[30];
  long ***pp = &pv;
  l22[0] = 0;
  fill0[1] = 1;
  fill1[2] = 2;
  r = (g182 != (*pp = &l22[1]));
  s = (g182 == (*pp = &g183[0])) + 2 * (*pp == &g183[0]);
}

void main(void) {
  f();
  for (;;) ;
}
