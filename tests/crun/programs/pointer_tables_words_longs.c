/* Tables of pointers to data bytes, words and longs (each element two bytes wide as its
   type has it): read through at a constant index (*wt[0]) and at a variable one, stored
   through and changed in place through both. */
/* dump: a:1 b:1 x:1 wa:2 wb:2 w:2 la:4 lb:4 l:4 */
unsigned char a = 5, b = 9, x, i = 1;
short wa = 300, wb = -2, w;
long la = 70000, lb = 5, l;
unsigned char *pt[2] = {&a, &b};
short *wt[2] = {&wa, &wb};
long *lt[2] = {&la, &lb};

void main(void)
{
  x = *pt[1];
  x += *pt[i];
  *pt[0] += 7;
  *pt[i] = 8;
  w = *wt[0];
  w += *wt[i];
  *wt[1] = 11;
  *wt[i - 1] += 12;
  l = *lt[1];
  l += *lt[i];
  *lt[0] = 13;
  *lt[i] -= 14;
  for (;;) ;
}
