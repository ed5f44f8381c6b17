/* Bit objects: set, cleared, copied, given truth values and tested in every kind of
   condition, and used as numbers in arithmetic. */
/* dump: r1:1 r2:1 r3:1 r4:1 r5:2 r6:2 r7:1 r8:1 r9:2 r10:1 r11:1 r12:1 r13:1 r14:1 */
bit flag, other, third, seen;
static bit quiet;
unsigned char x = 5, y = 2, r1, r2, r3, r4, r7, r8, r10, r11, r12, r13, r14;
int r5, r6, r9, w = -300;

unsigned char count_set(void)
{
  unsigned char n = 0;
  if (flag) n++;
  if (other) n++;
  if (third) n++;
  if (quiet) n++;
  return n;
}

/* compound assignments: with constants, other bits and truth values */
void compounds(void)
{
  flag = 0;
  other = 1;
  third = 0;
  flag ^= 1;
  other ^= 1;
  third |= flag;
  r13 = flag + other * 2 + third * 4;
  flag &= other;
  other |= x > 3;
  third ^= y < x;
  quiet = 1;
  quiet &= x == 5;
  seen = 0;
  seen |= 0;
  seen ^= quiet;
  r14 = flag + other * 2 + third * 4 + quiet * 8 + seen * 16;
}

void main(void)
{
  unsigned char i;

  /* cleared at start-up */
  r1 = count_set();
  flag = 1;
  other = flag;
  third = 0;
  quiet = x > 3;
  r2 = count_set();
  /* truth values of comparisons of every width */
  flag = x < y;
  other = w < 0;
  third = w == -300;
  quiet = x != 5;
  r3 = count_set() * 10 + flag + other * 2 + third * 4 + quiet * 8;
  /* !, ?:, && and || */
  r4 = 0;
  if (!flag) r4 |= 1;
  if (other && third) r4 |= 2;
  if (flag || quiet) r4 |= 4;
  if (!(flag || quiet)) r4 |= 8;
  r4 |= (other ? 16 : 32);
  r4 |= (!third ? 64 : 128);
  /* a bit as a number: promoted to 0 or 1 */
  r5 = w + other + third;
  r6 = (int)!flag - 7 * (int)third;
  r7 = other;
  r8 = !other;
  /* a loop that runs while a bit is set */
  seen = 1;
  r9 = 0;
  i = 0;
  while (seen) {
    r9 += i;
    i++;
    if (i == 6) seen = 0;
  }
  /* copies, both senses */
  flag = 0;
  other = !flag;
  third = other;
  flag = !third;
  r10 = flag * 4 + other * 2 + third;
  /* bits combined with each other */
  flag = 1;
  other = 0;
  third = 1;
  r11 = (flag == third) + (flag != other) * 2 + (flag == other) * 4;
  seen = flag && !other;
  r12 = seen;
  compounds();
  for (;;) ;
}
