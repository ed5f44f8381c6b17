/* An interrupt that main enables before it gives an object its first value: the
   interrupt may read the object first, so the start-up code still clears it. The
   interrupt is raised from the start and main enables it with its flag kept set, so
   that it comes at once. */
/* dump: early:1 */
/* sim: --irq=1 */
/* expect: seen:1=0 taken:1=1 */
volatile unsigned char INTCON @ 0x0B;
unsigned char early, seen, taken;

void interrupt isr(void)
{
  asm("bcf 0Bh,1");
  if (!taken) seen = early;
  taken = 1;
  INTCON = 0;
}

void main(void)
{
  INTCON = 0x92;
  early = 5;
  for (;;) ;
}
