/* _delay(n) spends n instruction cycles where it stands: a constant n makes straight code
 * or a loop of the right length, with nothing called. Here it paces a port pin. */
/* chips: Q12A Q14A Q14EA */
/* expect: pulses:1=4 */
#include <qel.h>

unsigned char pulses;

void main(void)
{
  unsigned char i;
  for (i = 0; i < 4; i++) {
    _delay(1000);       /* 1000 cycles: 1 ms at a 4 MHz clock */
    pulses++;
  }
  for (;;) ;
}
