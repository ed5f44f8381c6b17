/* EEPROM access for Q14A: EEDATA and EEADR in bank 2, EECON1 and EECON2 in bank 3. */
#define EE_READ		__eeprom_read_q14a
#define EE_WRITE	__eeprom_write_q14a
#define EE_DATA		0x10C
#define EE_ADR		0x10D
#define EE_CON1		0x18C
#define EE_CON2		0x18D
#define EE_OTHER_SPACE	0x80
#include "eeaccess.h"
