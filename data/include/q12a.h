#ifndef _Q12A_H_
#define _Q12A_H_

#include <qelcore.h>

volatile unsigned char OSCCAL	@ 0x05;
volatile unsigned char PORTB	@ 0x06;
volatile unsigned char PORTC	@ 0x07;

/* TRISB, TRISC and OPTION have no address: the tris and option instructions write them
 * from W. */
#define TRISB(v)	do { asm("\tmovlw\t" #v); asm("\ttris\t6"); } while (0)
#define TRISC(v)	do { asm("\tmovlw\t" #v); asm("\ttris\t7"); } while (0)
#define OPTION(v)	do { asm("\tmovlw\t" #v); asm("\toption"); } while (0)

#endif
