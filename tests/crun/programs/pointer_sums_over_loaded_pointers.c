/* A pointer read through a pointer and moved by an offset, constant or computed
   ("return *pp + 1", "p = *pp + k"), returned, stored through and read back; the same
   through a constant pointer to a pointer. */
/* dump: a:8 b:8 r:8 */
short a[4];
bank1 short b[4];
short *da = a;
short *db = b;
short **pa = &da;
short **const cb = &db;
short **const *eb = &cb;
short r[4];
unsigned char k = 2;

short *next_of(void) { return *pa + 1; }
short *at_k(void) { return *pa + k; }
short *before_end(void) { return **eb + 3 - 1; }
short *back_one(short *p) { return *pa == p ? p + 1 : **eb + 1; }

void main(void)
{
  short *p;
  a[0] = 10; a[1] = 11; a[2] = 12; a[3] = 13;
  b[0] = 20; b[1] = 21; b[2] = 22; b[3] = 23;
  p = next_of();
  *p += 100;
  r[0] = *p;
  r[1] = *at_k();
  p = before_end();
  *p = -5;
  r[2] = p[-1];
  r[3] = *back_one(&a[3]) + *back_one(a);
  p = *pa + k;
  *p += 1000;
  da = &a[1];
  *next_of() = 77;
  for (;;) ;
}
