/* dump: r:2 s:2 */
/* A pointer taken from the variable arguments and read through at once, beside the same
   read through a pointer to pointers stepped in place. */
#include <stdarg.h>
int cells[2] = { 5, 6 };
int *ptrs[2] = { &cells[0], &cells[1] };
int r, s;
int second(int **pp) { int v; v = **pp++; return v + **pp; }
int first(int n, ...)
{
  va_list ap;
  int v;
  va_start(ap, n);
  v = *va_arg(ap, int *);
  v += *va_arg(ap, int *);
  va_end(ap);
  return v + n;
}
void main(void)
{
  r = first(1, &cells[1], &cells[0]);
  s = second(ptrs);
  for (;;) ;
}
