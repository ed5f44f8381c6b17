/*
 * Declares this chip's special function registers at fixed data addresses, then its named bits as
 * bit objects at the register address times 8 plus the bit number. Defining EE_CHIP_READ and
 * EE_CHIP_WRITE before including eeprom.h binds eeprom_read and eeprom_write to this chip's own
 * routines.
 */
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

/* The named bits. */
volatile bit PEIE	@ __BIT(0x0B, 6);
volatile bit RBIE	@ __BIT(0x0B, 3);
volatile bit RBIF	@ __BIT(0x0B, 0);
/* The bits at 0x81 belong to OPTION_REG, declared above: RBPU is its bit 7 and PS2 to PS0 are bits
   2 to 0. */
volatile bit RBPU	@ __BIT(0x81, 7);
volatile bit INTEDG	@ __BIT(0x81, 6);
volatile bit T0CS	@ __BIT(0x81, 5);
volatile bit T0SE	@ __BIT(0x81, 4);
volatile bit PSA	@ __BIT(0x81, 3);
volatile bit PS2	@ __BIT(0x81, 2);
volatile bit PS1	@ __BIT(0x81, 1);
volatile bit PS0	@ __BIT(0x81, 0);
/* The EEPROM control bits in EECON1, at 0x18C. */
volatile bit EEPGD	@ __BIT(0x18C, 7);
volatile bit WRERR	@ __BIT(0x18C, 3);
volatile bit WREN	@ __BIT(0x18C, 2);
volatile bit WR	@ __BIT(0x18C, 1);
volatile bit RD	@ __BIT(0x18C, 0);

#define EE_CHIP_READ	__eeprom_read_q14a
#define EE_CHIP_WRITE	__eeprom_write_q14a
#include <eeprom.h>

#endif
