#include <qel.h>

/* The EEPROM's first bytes as the HEX image gives them, then a program that reads them,
 * writes new bytes and reads those back. */
__EEPROM_DATA(0x11, 0x22, 0x33, 0x44, 'Q', 'E', 'L', 0);
__EEPROM_DATA(1, 2, 3, 4, 5, 6, 7, 8);

unsigned char initial[4], last, written[3], sum;

void main(void)
{
	unsigned char i;

	for (i = 0; i != 4; i++)
		initial[i] = eeprom_read(i);
	last = eeprom_read(15);
	for (i = 0; i != 3; i++)
		eeprom_write(0x20 + i, 0xA0 + i);
	for (i = 0; i != 3; i++)
		written[i] = eeprom_read(0x20 + i);
	for (i = 0; i != 16; i++)
		sum += eeprom_read(i);
	for (;;)
		;
}
