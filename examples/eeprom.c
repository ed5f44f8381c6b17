/* The data EEPROM: __EEPROM_DATA gives its first bytes in the HEX file (eight a use, from
 * address 0), eeprom_read and eeprom_write reach it at run time. The chips with an
 * EEPROM are Q14A, Q14B (64 bytes) and Q14EA; the HEX image holds the bytes at word 2100h
 * (F000h on QEL14E), one byte a word. */
/* chips: Q14A Q14EA */
/* hexword Q14A: 2100=0011 2101=0022 2107=0088 */
/* hexword Q14EA: F000=0011 F001=0022 F007=0088 */
/* expect: first:1=0x11 copied:1=0x5A total:2=0x264 */
#include <qel.h>

__EEPROM_DATA(0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88);

unsigned char first, copied;
unsigned int total;

void main(void)
{
  unsigned char i;
  first = eeprom_read(0);
  eeprom_write(8, 0x5A);
  copied = eeprom_read(8);
  for (i = 0; i < 8; i++)
    total += eeprom_read(i);
  for (;;) ;
}
