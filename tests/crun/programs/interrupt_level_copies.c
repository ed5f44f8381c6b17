/* A function called from main and from the interrupt function gets a copy per level:
   main calls g (which calls h, and multiplies through a helper) over and over while the
   interrupt, raised many times at changing points, calls g as well. Each level's copy has
   its own parameters, autos and temporaries, so the interrupted main's values stay right,
   and the interrupt's sums come out as if nothing had interrupted it. */
/* dump: total:2 check:2 last:2 spread:1 */
/* sim: --irq=300,3272,6246,9222,12200,15180,18162,21146,24132,27120,30013,33005,35999,38995,41896,44896,47898,50902,53811,56819,59732,62744,65758,68677,71695,74618,77640,80567,83496,86524,89457,92489,95426,98365,101403,104346,107291,110238,113284,116235,119188,122143,125100,128059,131117,134080,137045,140012,142981,145952,148925,151900,154877,157856,160740,163723,166708,169695,172684,175675,178571,181566,184563,187562,190466,193469,196474,199384,202393,205307,208320,211335,214255,217274,220198,223221,226149,229079,232108,235042 */
/* expect: ticks:1=80 itotal:2=26248 */
unsigned char ticks, spread;
int total, check, last, itotal;

int h(int a, int b)
{
  int d;
  d = a - b;
  return d * 3 + b;
}

int g(int x, int y)
{
  int k, m;
  unsigned char n;
  k = x + y;
  m = k * 5;
  for (n = 0; n < 3; n++)
    k = k + h(m, x + n);
  if (k & 1)
    m = m ^ 0x55;
  return k + m - y;
}

void interrupt isr(void)
{
  asm("bcf 0Bh,1");
  ticks++;
  itotal += g(ticks, 3);
}

void main(void)
{
  int i;
  asm("movlw 090h");
  asm("movwf 0Bh");
  for (i = 0; i < 300; i++) {
    total += g(i, 7);
    check ^= g(total, i);
    last = g(i, i);
    if (g(i, 1) > 100)
      spread++;
  }
  asm("clrf 0Bh");
  for (;;) ;
}
