/* dump: r:2 s:2 t:2 u:2 */
/* Pointers taken from the variable arguments and read through at once (to data, and to
   constant data that may lie in program memory), beside the same read through a pointer
   to pointers stepped in place. */
#include <stdarg.h>
int cells[2] = { 5, 6 };
int *ptrs[2] = { &cells[0], &cells[1] };
const unsigned char rom[3] = { 7, 8, 9 };
unsigned char ram[2] = { 3, 4 };
int r, s, t, u;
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
int bytes(int n, ...)
{
  va_list ap;
  int v = 0;
  va_start(ap, n);
  while (n--) v += *va_arg(ap, const unsigned char *);
  va_end(ap);
  return v;
}
void main(void)
{
  r = first(1, &cells[1], &cells[0]);
  s = second(ptrs);
  t = bytes(3, &rom[1], &ram[1], "A");
  u = bytes(1, rom + 2);
  for (;;) ;
}
