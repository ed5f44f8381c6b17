#ifndef _Q14A_H_
#define _Q14A_H_

#include <qelcore.h>

volatile unsigned char PORTA	@ 0x05;
volatile unsigned char PORTB	@ 0x06;
volatile unsigned char PORTC	@ 0x07;
volatile unsigned char PORTD	@ 0x08;
volatile unsigned char PORTE	@ 0x09;
volatile unsigned char PIR1	@ 0x0C;
volatile unsigned char OPTION_REG	@ 0x81;
volatile unsigned char TRISA	@ 0x85;
volatile unsigned char TRISB	@ 0x86;
volatile unsigned char TRISC	@ 0x87;
volatile unsigned char TRISD	@ 0x88;
volatile unsigned char TRISE	@ 0x89;
volatile unsigned char PIE1	@ 0x8C;
volatile unsigned char EEDATA	@ 0x10C;
volatile unsigned char EEADR	@ 0x10D;
volatile unsigned char EECON1	@ 0x18C;
volatile unsigned char EECON2	@ 0x18D;

#define EE_CHIP_READ	__eeprom_read_q14a
#define EE_CHIP_WRITE	__eeprom_write_q14a
#include <eeprom.h>

#endif
