/*
 * Register addresses of a chip with ports A and B and EEPROM registers, binding eeprom_read and
 * eeprom_write to its own routines.
 */
#ifndef _Q14B_H_
#define _Q14B_H_

#include <qelcore.h>

volatile unsigned char PORTA	@ 0x05;
volatile unsigned char PORTB	@ 0x06;
volatile unsigned char EEDATA	@ 0x08;
volatile unsigned char EEADR	@ 0x09;
volatile unsigned char OPTION_REG	@ 0x81;
volatile unsigned char TRISA	@ 0x85;
volatile unsigned char TRISB	@ 0x86;
volatile unsigned char EECON1	@ 0x88;
volatile unsigned char EECON2	@ 0x89;

#define EE_CHIP_READ	__eeprom_read_q14b
#define EE_CHIP_WRITE	__eeprom_write_q14b
#include <eeprom.h>

#endif
