/* Q14A: one 14-bit configuration word at 2007h, ID locations 2000h-2003h. */
#include <qel.h>
__CONFIG(0x3F32);
__IDLOC(12AF);
unsigned char x;
void main(void) { PORTB = 5; x = STATUS; for (;;) ; }
