/* Blinking a pin: the chip's header names every register and every named bit. Bit 0 of
 * a port drives an LED; the loop turns it over ten times and counts. */
/* chips: Q12A Q14A Q14EA */
/* expect: changes:1=10 */
#include <qel.h>

unsigned char changes;

void main(void)
{
  unsigned char i;
#if defined(_QEL12)
  TRISB(0);             /* the 12-bit family writes TRIS with an instruction */
#define LED_PORT PORTB
#else
  TRISA = 0;            /* every pin of port A drives */
#define LED_PORT PORTA
#endif
  for (i = 0; i < 10; i++) {
    LED_PORT ^= 1;
    changes++;
  }
  for (;;) ;
}
