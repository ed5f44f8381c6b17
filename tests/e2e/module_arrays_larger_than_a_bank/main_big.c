/* Fills its own arrays and the module's, then reads across both modules, some elements at indices
   held in a variable. */
extern unsigned char mbig[150];
extern int mwords[70];
extern void fill_module(void);
extern unsigned int sum_main(unsigned char n);
unsigned char mainbig[120];
unsigned char small[10];
unsigned int r1, r2, r3, r4;

void main(void) {
  unsigned char i, k = 149;
  for (i = 0; i < 120; i++) mainbig[i] = 200 - i;
  for (i = 0; i < 10; i++) small[i] = i + 1;
  fill_module();
  r1 = mainbig[0] + mainbig[119] * 256u;
  /* Since mbig[i] is i, r2 is 149 + 0 + 80 = 229. */
  r2 = mbig[k] + mbig[0] * 256u + mbig[80];
  r3 = sum_main(120);
  /* k - 110 is 39, so r4 is 517 + 727 = 1244. */
  r4 = mwords[69] + mwords[k - 110];
  for (;;) ;
}
