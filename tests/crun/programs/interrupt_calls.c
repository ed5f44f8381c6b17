/* An interrupt function that calls a function of its own: their frames lie above main's,
   so main's autos keep their values however often the interrupt comes. main's loop runs
   past the last interrupt raised. */
/* dump: m:1 last:1 */
/* sim: --irq=300,383,466,549,632,715,798,881,964,1047,1130,1213,1296,1379,1462,1545,1628,1711,1794,1877,1960 */
/* expect: ticks:1=21 */
unsigned char ticks, m, last;

unsigned char bump(unsigned char a, unsigned char b)
{
  unsigned char s;
  s = a + b;
  return s + 1;
}

void interrupt isr(void)
{
  asm("bcf 0Bh,1");
  ticks = bump(ticks, 0);
}

void main(void)
{
  unsigned char x, y;
  asm("movlw 090h");
  asm("movwf 0Bh");
  for (x = 0; x < 120; x++) {
    y = x + 1;
    m = m + y;
    last = y;
  }
  asm("clrf 0Bh");
  for (;;) ;
}
