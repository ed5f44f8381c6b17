/* EEPROM access for Q14EA: every register in bank 3; EEPGD and CFGS select the EEPROM. */
#define EE_READ		__eeprom_read_q14ea
#define EE_WRITE	__eeprom_write_q14ea
#define EE_DATA		0x193
#define EE_ADR		0x191
#define EE_CON1		0x195
#define EE_CON2		0x196
#define EE_OTHER_SPACE	0xC0
#include "eeaccess.h"
