#ifndef _EEPROM_H_
#define _EEPROM_H_

/* The data EEPROM from C, on the chips that have one (included by their headers, after
 * the chip's routine names EE_CHIP_READ and EE_CHIP_WRITE):
 *   eeprom_read(addr)           the byte at addr
 *   eeprom_write(addr, value)   writes it and returns once the write is started
 *   __EEPROM_DATA(a,b,c,d,e,f,g,h)  (at file level) eight bytes of the EEPROM's initial
 *                               contents; each use takes the next eight, from address 0. */

unsigned char EE_CHIP_READ(unsigned char addr);
void EE_CHIP_WRITE(unsigned char addr, unsigned char value);
#define eeprom_read(addr)		EE_CHIP_READ(addr)
#define eeprom_write(addr, value)	EE_CHIP_WRITE(addr, value)

#define __EESTR(x)	#x
#define __EEXSTR(x)	__EESTR(x)
#define __EEPROM_DATA(a, b, c, d, e, f, g, h) \
	asm("\tpsect\teeprom_data,class=EEDATA,space=2,delta=2"); \
	asm("\tdb\t" __EEXSTR(a) "," __EEXSTR(b) "," __EEXSTR(c) "," __EEXSTR(d) "," \
	    __EEXSTR(e) "," __EEXSTR(f) "," __EEXSTR(g) "," __EEXSTR(h))

#endif
