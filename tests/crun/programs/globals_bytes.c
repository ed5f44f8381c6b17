/* Byte globals: cleared, initialised, assigned, incremented, combined. */
/* dump: a:1 b:1 c:1 d:1 e:1 */
unsigned char a, b, c = 7, d = 0xF0, e;
void main(void)
{
  a = 3;
  b = a;
  c = c + 1;
  d = d | a;
  e = e + 1;
  for (;;) ;
}
