/* Functions that the psect pragma moves into psects of their own name: two share one,
   one of them with a jump table; main calls them all. */
/* dump: r:2 */
unsigned int r;

#pragma psect text=ownpsect
void first(unsigned char x)
{
#pragma switch direct
  switch (x) {
  case 0: r += 1; break;
  case 1: r += 2; break;
  case 2: r += 4; break;
  case 4: r += 8; break;
  }
}

void second(unsigned char x)
{
  r = r * 3 + x;
}

void main(void)
{
  unsigned char i;
  for (i = 0; i < 6; i++) {
    first(i);
    second(i);
  }
  for (;;) ;
}
