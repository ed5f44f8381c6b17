/* int globals: assignment, + -, increments, comparisons. */
/* dump: w1:2 w2:2 w3:2 w4:2 s1:2 flags:1 */
unsigned int w1, w2 = 0x1234, w3, w4;
int s1 = -5;
unsigned char flags;

void main(void)
{
  w1 = 1000;
  w3 = w1 + w2;
  w4 = w2 - w1;
  w1++;
  w2 = w2 + w1;
  s1 = s1 + 7;
  if (w1 > w2) flags |= 1;
  if (s1 > 0) flags |= 2;
  if (w3 != 0) flags |= 4;
  for (;;) ;
}
