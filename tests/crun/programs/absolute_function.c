/* A function placed at an address of its own (the linker puts its code psect there),
   called from main and from another function, with a parameter and a result. */
/* dump: r:1 s:2 */
unsigned char r;
unsigned int s;

unsigned char fixed(unsigned char x) @ 0x300
{
  r = r + x;
  return r ^ 0x5A;
}

void twice(void)
{
  s = s + fixed(3);
  s = s + fixed(4);
}

void main(void)
{
  s = fixed(2);
  twice();
  for (;;) ;
}
