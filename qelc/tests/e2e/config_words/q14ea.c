/* Q14EA: two configuration words at 8007h-8008h, ID locations 8000h-8003h. */
#include <qel.h>
__CONFIG(0x3FE4);
__CONFIG(0x1EFF);
__IDLOC(0123);
unsigned char x;
void main(void) { PORTA = 5; x = PORTC; for (;;) ; }
