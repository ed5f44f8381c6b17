/* Declarations that C allows and that mean what C says: a const automatic set from a
   value computed at run time (a scalar, a structure copied whole), a const or volatile
   result type (the qualifier is
   ignored), a function declared without a prototype and defined with parameters that
   calls pass unchanged, an old-style definition whose parameter has the function's
   name, "*" of "&" of an array, and va_arg of a structure. */
/* dump: from_const:2 copied:2 qualified:2 unprototyped:2 old_style:2 through_address:2 in_order:2 structures:2 promoted:4 */
#include <stdarg.h>

struct pair { int a; char b; };
int from_const, copied, qualified, unprototyped, old_style, through_address, in_order, structures;
long promoted;
char word[4] = "abc";
int seed = 7;

int add_one();
int twice();

int plus_const(int i)
{
  const int j = i * 3;
  const char k = (char)(j + seed);
  return j + k;
}

const int three(void) { return 3; }
volatile char four(void) { return 4; }

int k(k) int k; { return k * 11; }

int weigh(int n, ...)
{
  va_list ap;
  struct pair p;
  int total = 0;
  va_start(ap, n);
  while (n--) {
    p = va_arg(ap, struct pair);
    total = total * 10 + p.a * p.b;
  }
  va_end(ap);
  return total;
}

long after_char(int n, ...)
{
  va_list ap;
  char c;
  long l;
  va_start(ap, n);
  c = (char)va_arg(ap, int);
  l = va_arg(ap, long);
  va_end(ap);
  return l + c + n;
}

void main(void)
{
  struct pair x, y;
  from_const = plus_const(seed);
  qualified = three() * 10 + four();
  unprototyped = add_one(41) + twice(seed, 1000L);
  old_style = k(5);
  through_address = **&word * 100 + (*&word)[2] + sizeof *&word;
  in_order = word[0] == **&word;
  x.a = 3, x.b = 2, y.a = 1, y.b = 4;
  structures = weigh(2, x, y);
  {
    const struct pair kept = y;
    const struct pair *const at = &kept;
    copied = at->a * 10 + kept.b;
  }
  promoted = after_char(2, (char)7, 100000L);
  for (;;) ;
}

int add_one(int a) { return a + 1; }
int twice(int a, long b) { return 2 * a + (int)(b / 100); }
