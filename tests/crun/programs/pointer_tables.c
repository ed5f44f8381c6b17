/* Pointers read at run time out of constant tables of pointers: string tables indexed
   by a variable, the pointer kept in a variable and read through, passed to a function,
   walked to the string's end, and a table of pointers to RAM objects. */
/* dump: sum:2 lens:1 first:1 last:1 via:1 rsum:2 */
const char *const names[] = {"ab", "cde", "f", "ghij", ""};
unsigned char a0 = 3, a1 = 40, a2 = 100;
unsigned char *const cells[] = {&a0, &a1, &a2};
const char *p;
unsigned int sum, rsum;
unsigned char i, lens, first, last, via;

unsigned char length(const char *s)
{
  unsigned char n = 0;
  while (*s) { s++; n++; }
  return n;
}

void main(void)
{
  for (i = 0; i < 5; i++) {
    p = names[i];
    lens += length(p);
    while (*p) { sum = sum * 3 + *p; p++; }
  }
  i = 3;
  first = *names[i];
  last = names[i][3];
  via = length(names[i - 2]);
  for (i = 0; i < 3; i++) rsum = rsum * 7 + *cells[i];
  for (;;) ;
}
