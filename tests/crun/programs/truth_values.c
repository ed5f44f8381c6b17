/* The truth of a comparison used as a byte value. */
/* dump: t1:1 t2:1 t3:1 t4:1 t5:1 t6:1 */
unsigned char a = 5, b = 9, t1, t2, t3, t4, t5, t6;
unsigned int w = 300;
long l = -5;

void main(void)
{
  t1 = (a + 4 == b);
  t2 = (a != b);
  t3 = (a < b);
  t4 = (b <= a);
  t5 = (w > 299) + (w == 300);
  t6 = (l < 0) | (l != 0);
  for (;;) ;
}
