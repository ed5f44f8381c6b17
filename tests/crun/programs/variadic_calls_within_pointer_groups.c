/* Variadic functions that one pointer may call share one parameter block; one of them
   that calls another of its group (directly, or through the pointer) reads its variable
   arguments from a copy of its own, made on entry, also through a va_list handed to
   another function. Ints and longs among the variable arguments (pointers:
   variadic_pointer_arguments_within_pointer_groups.c). */
/* dump: ints:2 longs:4 listed:2 */
#include <stdarg.h>

int weigh(int n, ...)
{
  va_list ap;
  int t = 0;
  va_start(ap, n);
  while (n-- > 0) t = t * 3 + va_arg(ap, int);
  va_end(ap);
  return t;
}
int (*op)(int, ...) = weigh;
int total(int n, ...)
{
  va_list ap;
  int t = weigh(2, 40, 50);
  va_start(ap, n);
  while (n-- > 0) t += va_arg(ap, int) * 2;
  va_end(ap);
  return t;
}
int nested(int n, ...)
{
  va_list ap;
  int t, first;
  va_start(ap, n);
  first = va_arg(ap, int);
  t = op(1, first + 1);
  t += va_arg(ap, int) * n;
  va_end(ap);
  return t;
}
int (*const ops[3])(int, ...) = { weigh, total, nested };
int ints;

long lfirst(int n, ...)
{
  va_list ap;
  long v;
  va_start(ap, n);
  v = va_arg(ap, long) + n;
  va_end(ap);
  return v;
}
long lboth(int n, ...)
{
  va_list ap;
  long a, b;
  va_start(ap, n);
  a = va_arg(ap, long);
  b = lfirst(1, a * 2);
  b += va_arg(ap, long) - n;
  va_end(ap);
  return b;
}
long (*lp)(int, ...);
long longs;

int vsum(int n, va_list ap)
{
  int t = 0;
  while (n-- > 0) t = t * 5 + va_arg(ap, int);
  return t;
}
int plain(int n, ...) { return n; }
int listing(int n, ...)
{
  va_list ap;
  int t;
  va_start(ap, n);
  t = plain(7, 8, 9);
  t += vsum(n, ap);
  va_end(ap);
  return t;
}
int (*const list_ops[2])(int, ...) = { plain, listing };
int listed;

void main(void)
{
  unsigned char i;
  for (i = 0; i < 3; i++) ints = ints * 7 + ops[i](2, i + 1, 10 * i + 3, 99);
  lp = lfirst;
  longs = lp(3, 100000L);
  lp = lboth;
  longs = longs * 2 + lp(4, 70000L, -5L);
  for (i = 0; i < 2; i++) listed = listed * 3 + list_ops[i](3, 4, 5, 6);
  for (;;) ;
}
