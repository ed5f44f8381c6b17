/* Pointer members of a structure in data memory (each two bytes wide as its type has
   it) to a byte, a word and a long: read through, stored through and changed in place
   through, and read at an offset (s.p[k]). */
/* dump: buf:2 x:1 wa:2 w:2 la:4 l:4 */
unsigned char buf[2] = {5, 6}, x, k = 1;
short wa = 300, w;
long la = 70000, l;
struct S { unsigned char *p; short *wp; long *lp; } s = {buf, &wa, &la};

void main(void)
{
  x = *s.p + s.p[k];
  *s.p += 15;
  s.p[k] = x;
  w = *s.wp;
  *s.wp = w + 16;
  l = *s.lp;
  *s.lp = 17;
  for (;;) ;
}
