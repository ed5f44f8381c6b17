/* int and long globals: assignment, + - & | ^ ~, increments, comparisons. */
/* dump: w1:2 w2:2 w3:2 w4:2 s1:2 l1:4 l2:4 flags:1 */
unsigned int w1, w2 = 0x1234, w3, w4;
int s1 = -5;
unsigned long l1, l2 = 0x10000L;
unsigned char flags;

void main(void)
{
  w1 = 1000;
  w3 = w1 + w2;
  w4 = w2 - w1;
  w4 = w4 ^ 0xFF00;
  w3 = w3 & 0x0FF0;
  w1++;
  s1 = s1 + 7;
  l1 = l2 + 0x12345L;
  l2 = l1 | 1;
  if (w1 > w2) flags |= 1;
  if (s1 > 0) flags |= 2;
  if (l1 != 0) flags |= 4;
  for (;;) ;
}
