/* EEPROM access for Q14B: EEDATA and EEADR in bank 0, EECON1 and EECON2 in bank 1. */
#define EE_READ		__eeprom_read_q14b
#define EE_WRITE	__eeprom_write_q14b
#define EE_DATA		0x08
#define EE_ADR		0x09
#define EE_CON1		0x88
#define EE_CON2		0x89
#define EE_OTHER_SPACE	0x00
#include "eeaccess.h"
