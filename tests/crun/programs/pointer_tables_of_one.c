/* Tables of one element (which the code generator holds as the element alone) whose
   initial value is an address in braces: the address fills the pointer at its width, as
   in a longer table. */
/* dump: w:2 x:1 */
short wa = 300, w;
unsigned char a = 7, x;
short *wt[1] = {&wa};
unsigned char *pt[1] = {&a};

void main(void)
{
  w = *wt[0];
  x = *pt[0];
  for (;;) ;
}
