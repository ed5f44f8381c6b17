/* Arrays larger than a bank in a module compiled on its own, and the main module's
   arrays read here through declarations that do not give their size. */
unsigned char mbig[150];
int mwords[70];
extern unsigned char mainbig[];
extern unsigned char small[];

void fill_module(void) {
  unsigned char i;
  for (i = 0; i < 150; i++) mbig[i] = i;
  for (i = 0; i < 70; i++) mwords[i] = 1000 - 7 * i;
}

unsigned int sum_main(unsigned char n) {
  unsigned int s = 0;
  unsigned char i;
  for (i = 0; i < n; i++) s += mainbig[i];
  return s + small[3] * 256u;
}
