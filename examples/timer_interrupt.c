/* A timer interrupt: the interrupt function clears the flag that raised it and counts.
 * main enables the timer's interrupt and the global enable, then waits for ten ticks. */
/* chips: Q14A Q14EA */
/* sim: --irq-flag=0x0B,2 --irq=400,800,1200,1600,2000,2400,2800,3200,3600,4000,4400,4800 */
/* expect: ticks:1=10 */
#include <qel.h>

volatile unsigned char ticks;

void interrupt timer_tick(void)
{
  if (T0IF) {
    T0IF = 0;
    if (ticks < 10)
      ticks++;
  }
}

void main(void)
{
  T0IE = 1;
  GIE = 1;
  while (ticks < 10)
    continue;
  GIE = 0;
  for (;;) ;
}
