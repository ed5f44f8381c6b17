/* Q12A: a 12-bit configuration word at FFFh, ID locations 400h-403h. */
#include <qel.h>
__CONFIG(0xFF2);
__IDLOC(9C3E);
unsigned char x;
void main(void) { PORTB = 5; x = PORTC; for (;;) ; }
