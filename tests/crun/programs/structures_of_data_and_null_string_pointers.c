/* dump: mixed:2 */
/* A structure of a data pointer and a pointer to const that only ever holds null, in a
   program with no string or constant table: the reads through the members link and
   find their targets. */
int g2 = 7, ga[3] = {1, 2, 3};
int mixed;
struct pair { int *a; const char *s; };
void main(void) {
  struct pair p = { &g2, 0 };
  struct pair q = { ga + 1, 0 };
  mixed = *p.a + *q.a + (p.s == 0) + (q.s != 0);
  for (;;) ;
}
