#ifndef _Q14EA_H_
#define _Q14EA_H_

#include <qelcore.h>

volatile unsigned char PORTA	@ 0x0C;
volatile unsigned char PORTC	@ 0x0E;
volatile unsigned char PIR1	@ 0x11;
volatile unsigned char TMR0	@ 0x15;
volatile unsigned char TRISA	@ 0x8C;
volatile unsigned char TRISC	@ 0x8E;
volatile unsigned char PIE1	@ 0x91;
volatile unsigned char OPTION_REG	@ 0x95;
volatile unsigned char EEADRL	@ 0x191;
volatile unsigned char EEDATL	@ 0x193;
volatile unsigned char EECON1	@ 0x195;
volatile unsigned char EECON2	@ 0x196;

#define EE_CHIP_READ	__eeprom_read_q14ea
#define EE_CHIP_WRITE	__eeprom_write_q14ea
#include <eeprom.h>

#endif
