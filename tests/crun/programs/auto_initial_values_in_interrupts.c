/* Initialised automatic aggregates in an interrupt function and in a function that both
   main and the interrupt call (each level has its own copy): their values are read from
   program memory at every call, whichever level makes it. main's loop runs past the
   last interrupt raised. */
/* dump: m:2 */
/* sim: --irq=300,383,466,549,632,715,798,881,964,1047,1130,1213,1296,1379,1462,1545,1628,1711,1794,1877,1960 */
/* expect: wrong:1=0 seen:2=0x02C1 */
#ifdef __QELC__
typedef int i16;
#else
typedef short i16;
#endif
i16 seen, m;
unsigned char ticks, wrong;

i16 weigh(unsigned char k)
{
  i16 w[5] = {3, -1, 40, 7, 1000};
  struct { unsigned char a; i16 b; } p = {2, -300};
  w[k] += p.a;
  return w[k] + w[4] + p.b;
}

void interrupt isr(void)
{
  unsigned char steps[6] = {1, 2, 3, 4, 5, 6};
  asm("bcf 0Bh,1");
  if (steps[ticks & 3] != (ticks & 3) + 1 || steps[5] != 6)
    wrong = 1;
  steps[ticks & 3] = 0;
  ticks++;
  seen = weigh(0) + steps[5] - 6;
}

void main(void)
{
  unsigned char x;
  asm("movlw 090h");
  asm("movwf 0Bh");
  for (x = 0; x < 120; x++)
    m += weigh(x % 4);
  asm("clrf 0Bh");
  for (;;) ;
}
