/* Functions with byte parameters and results, called from main and from each other. */
/* dump: r1:1 r2:1 r3:1 r4:1 count:1 */
unsigned char r1, r2, r3, r4, count;

void tick(void) { count++; }
unsigned char twice(unsigned char x) { return x + x; }
unsigned char add3(unsigned char a, unsigned char b, unsigned char c) { return a + b + c; }
unsigned char pick(unsigned char which, unsigned char a, unsigned char b)
{
  tick();
  if (which)
    return a;
  return b;
}

void main(void)
{
  r1 = twice(21);
  r2 = add3(1, 2, 3);
  r3 = pick(0, 10, 20);
  r4 = pick(r2, twice(r1), add3(r1, r2, r3));
  tick();
  for (;;) ;
}
