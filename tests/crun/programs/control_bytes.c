/* Statements over bytes: if/else, while, do, for, break, continue, goto. */
/* dump: n:1 evens:1 odds:1 total:1 steps:1 found:1 */
unsigned char n, evens, odds, total, steps, found;
unsigned char i, j;

void main(void)
{
  for (i = 0; i != 10; i++) {
    if (i & 1)
      odds++;
    else
      evens++;
  }
  i = 0;
  while (i != 20) {
    i++;
    if (i == 3)
      continue;
    if (i == 15)
      break;
    total = total + i;
  }
  j = 5;
  do {
    steps++;
    j--;
  } while (j != 0);
  for (i = 0; i != 200; i++) {
    if (i == 77)
      goto out;
  }
  found = 1;
out:
  n = i;
  for (;;) ;
}
