/* Pointers among the variable arguments of functions that one pointer may call: each
   variadic function's own area holds what they point to, and one that calls another of
   its group reads them from its copy of its variable arguments. */
/* dump: pointed:2 */
#include <stdarg.h>

int cells[4] = { 5, 6, 7, 8 };
int at(int n, ...)
{
  va_list ap;
  int *p;
  va_start(ap, n);
  p = va_arg(ap, int *);
  va_end(ap);
  return p[n];
}
int at_twice(int n, ...)
{
  va_list ap;
  int *p, *q, v;
  va_start(ap, n);
  p = va_arg(ap, int *);
  v = at(n + 1, cells);
  q = va_arg(ap, int *);
  v += *q + p[n];
  va_end(ap);
  return v;
}
int (*ap_ops[2])(int, ...) = { at, at_twice };
int pointed;

void main(void)
{
  unsigned char i;
  for (i = 0; i < 2; i++) pointed = pointed * 11 + ap_ops[i](i, cells + 1, &cells[3]);
  for (;;) ;
}
