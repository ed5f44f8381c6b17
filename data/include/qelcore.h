#ifndef _QELCORE_H_
#define _QELCORE_H_

/* What every QEL chip of a family shares: the core registers, the STATUS bits and the
 * macros that place configuration words and ID locations. Included by the chip headers
 * (through qel.h), after the driver's family macro (_QEL12, _QEL14, _QEL14E). */

#if defined(_QEL14E)
volatile unsigned char INDF0	@ 0x00;
volatile unsigned char INDF1	@ 0x01;
volatile unsigned char PCL	@ 0x02;
volatile unsigned char STATUS	@ 0x03;
volatile unsigned char FSR0L	@ 0x04;
volatile unsigned char FSR0H	@ 0x05;
volatile unsigned char FSR1L	@ 0x06;
volatile unsigned char FSR1H	@ 0x07;
volatile unsigned char BSR	@ 0x08;
volatile unsigned char WREG	@ 0x09;
volatile unsigned char PCLATH	@ 0x0A;
volatile unsigned char INTCON	@ 0x0B;
#else
volatile unsigned char INDF	@ 0x00;
volatile unsigned char TMR0	@ 0x01;
volatile unsigned char PCL	@ 0x02;
volatile unsigned char STATUS	@ 0x03;
volatile unsigned char FSR	@ 0x04;
#if defined(_QEL14)
volatile unsigned char PCLATH	@ 0x0A;
volatile unsigned char INTCON	@ 0x0B;
#endif
#endif

/* STATUS bit numbers. */
#define STATUS_C	0
#define STATUS_DC	1
#define STATUS_Z	2
#define STATUS_PD	3
#define STATUS_TO	4
#if defined(_QEL14)
#define STATUS_RP0	5
#define STATUS_RP1	6
#define STATUS_IRP	7
#elif defined(_QEL12)
#define STATUS_PA0	5
#define STATUS_PA1	6
#define STATUS_PA2	7
#endif
#if !defined(_QEL12)
#define INTCON_GIE	7
#endif

/* The named bits of the core registers, as bit objects at their bit addresses (register
 * address * 8 + bit number): GIE = 1; or if (ZERO) ... . C and Z are CARRY and ZERO, so
 * that one-letter names stay free for the program. */
#define __BIT(reg, n)	((reg) * 8 + (n))
volatile bit CARRY	@ __BIT(0x03, 0);
volatile bit DC		@ __BIT(0x03, 1);
volatile bit ZERO	@ __BIT(0x03, 2);
volatile bit PD		@ __BIT(0x03, 3);
volatile bit TO		@ __BIT(0x03, 4);
#if defined(_QEL14)
volatile bit RP0	@ __BIT(0x03, 5);
volatile bit RP1	@ __BIT(0x03, 6);
volatile bit IRP	@ __BIT(0x03, 7);
#elif defined(_QEL12)
volatile bit PA0	@ __BIT(0x03, 5);
volatile bit PA1	@ __BIT(0x03, 6);
volatile bit PA2	@ __BIT(0x03, 7);
#endif
#if !defined(_QEL12)
/* INTCON's bits that every chip of the 14-bit families shares; the chip headers add bits
 * 6, 3 and 0, whose names differ from chip to chip. */
volatile bit GIE	@ __BIT(0x0B, 7);
volatile bit T0IE	@ __BIT(0x0B, 5);
volatile bit INTE	@ __BIT(0x0B, 4);
volatile bit T0IF	@ __BIT(0x0B, 2);
volatile bit INTF	@ __BIT(0x0B, 1);
#endif

/* Configuration words and ID locations, placed by the assembler into their own psects,
 * which the linker puts at the chip's addresses. __CONFIG(x) adds one configuration
 * word (the enhanced family's two words are two uses, in order); __IDLOC(x) writes the
 * four hexadecimal digits of x, one into the low four bits of each ID location:
 * __IDLOC(12AF) gives 1, 2, A and F. */
#define __CONFIG(x) \
	asm("\tpsect\tconfig,class=CONFIG,delta=2"); \
	asm("\tdw\t" #x)
#define __IDLOC(x) \
	asm("\tpsect\tidloc,class=IDLOC,delta=2"); \
	asm("\tdw\t(0" #x "h>>12)&0Fh,(0" #x "h>>8)&0Fh,(0" #x "h>>4)&0Fh,0" #x "h&0Fh")

/* _delay(n): n instruction cycles spent in place (n a constant, at most 197120), built
 * by the code generator without a call. */
#pragma inline(_delay)
extern void _delay(unsigned long);

#endif
