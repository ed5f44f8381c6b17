/* Pointer variables that a pointer to pointers reaches together with a pointer member
   (pp = &q and pp = &s.p): they keep their two bytes, and bytes and words are stored
   through them, changed in place and read back, also at an offset (q[k]); a pointer of
   one byte is stored into them through the pointer to pointers. */
/* dump: a:1 b:1 r:1 wa:2 w:2 guard:1 */
unsigned char a = 5, b = 9, r, k = 1;
short wa = 300, w;
unsigned char *q;
unsigned char guard = 0x77;  /* beside q: a store into q keeps to its bytes */
short *wq;
struct S { unsigned char *p; short *wp; } s;

void main(void)
{
  unsigned char **pp;
  short **wpp;
  unsigned char *one = &a;
  pp = &s.p;
  *pp = &b;
  pp = &q;
  *pp = one;
  *q = 7;
  *q += 2;
  q[k] = 3;
  r = *q + q[k] + *s.p;
  wpp = &s.wp;
  *wpp = &wa;
  wpp = &wq;
  *wpp = &wa;
  *wq = 1234;
  *wq += 5;
  w = *wq + *s.wp;
  **pp = 4;
  r += a;
  for (;;) ;
}
