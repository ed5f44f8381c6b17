/* From 1, count becomes 3 after bump(2), then 6 after bump(count). */
extern unsigned char count;
void bump(unsigned char by);
void main(void)
{
  bump(2);
  bump(count);
  for (;;) ;
}
