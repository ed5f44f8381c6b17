/* Calls through pointers at main level and in an interrupt function: each level's
   functions lie in frames of their own, so the interrupt's calls never touch what
   main's calls keep. */
/* dump: m:2 checks:1 */
/* sim: --irq=300,383,466,549,632,715,798,881,964,1047,1130,1213,1296,1379,1462,1545,1628,1711,1794,1877,1960 */
/* expect: ticks:1=21 */
unsigned char ticks, checks;
int m;

unsigned char tick_once(unsigned char a)
{
  unsigned char t;
  t = a + 1;
  return t;
}

unsigned char (*isr_op)(unsigned char);

int by_three(int x)
{
  int k;
  k = x * 3;
  return k - x;
}

int by_sum(int x)
{
  int k;
  k = x + x;
  return k;
}

int (*main_op)(int);

void interrupt isr(void)
{
  asm("bcf 0Bh,1");
  ticks = isr_op(ticks);
}

void main(void)
{
  unsigned char x;
  int v;
  isr_op = tick_once;
  asm("movlw 090h");
  asm("movwf 0Bh");
  m = 0;
  checks = 0;
  for (x = 0; x < 100; x++) {
    main_op = (x & 1) ? by_three : by_sum;
    v = main_op(x);
    if (v == x + x) checks++;
    m += v;
  }
  for (;;) ;
}
