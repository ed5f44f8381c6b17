/*
 * Registers of a chip whose EEPROM uses EEADRL and EEDATL and whose OPTION_REG is at 0x95, with
 * interrupt-on-change bits at INTCON bits 3 and 0. The EE_CHIP macros bind eeprom_read and
 * eeprom_write to this chip's routines.
 */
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

/* The named bits. */
volatile bit PEIE	@ __BIT(0x0B, 6);
volatile bit IOCIE	@ __BIT(0x0B, 3);
volatile bit IOCIF	@ __BIT(0x0B, 0);
/* Bit 7 of OPTION_REG is WPUEN here, where q14a.h has RBPU at the same bit position. */
volatile bit WPUEN	@ __BIT(0x95, 7);
volatile bit INTEDG	@ __BIT(0x95, 6);
volatile bit T0CS	@ __BIT(0x95, 5);
volatile bit T0SE	@ __BIT(0x95, 4);
volatile bit PSA	@ __BIT(0x95, 3);
volatile bit PS2	@ __BIT(0x95, 2);
volatile bit PS1	@ __BIT(0x95, 1);
volatile bit PS0	@ __BIT(0x95, 0);
/* EECON1's bits at 0x195, including CFGS, LWLO and FREE, which q14a.h does not declare. */
volatile bit EEPGD	@ __BIT(0x195, 7);
volatile bit CFGS	@ __BIT(0x195, 6);
volatile bit LWLO	@ __BIT(0x195, 5);
volatile bit FREE	@ __BIT(0x195, 4);
volatile bit WRERR	@ __BIT(0x195, 3);
volatile bit WREN	@ __BIT(0x195, 2);
volatile bit WR	@ __BIT(0x195, 1);
volatile bit RD	@ __BIT(0x195, 0);

#define EE_CHIP_READ	__eeprom_read_q14ea
#define EE_CHIP_WRITE	__eeprom_write_q14ea
#include <eeprom.h>

#endif
