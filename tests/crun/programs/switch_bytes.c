/* A byte switch as a compare chain: every value 0..255 takes its case or the default. */
/* dump: sum:2 hits:1 defaults:2 last:1 */
unsigned int sum, defaults;
unsigned char hits, last, v;

void classify(unsigned char x)
{
  switch (x) {
  case 0: hits++; break;
  case 1: sum = sum + 1; break;
  case 7: sum = sum + 70;
  case 8: sum = sum + 8; break;
  case 128: sum = sum + 1000; break;
  case 200: last = x; break;
  case 255: hits = hits + 2; break;
  default: defaults++; break;
  }
}

void main(void)
{
  v = 0;
  do {
    classify(v);
    v++;
  } while (v != 0);
  for (;;) ;
}
