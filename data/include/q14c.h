/*
 * Declares only OSCCAL and three INTCON bits beyond the core registers.
 */
#ifndef _Q14C_H_
#define _Q14C_H_

#include <qelcore.h>

volatile unsigned char OSCCAL	@ 0x8F;

/* The named bits. */
volatile bit PEIE	@ __BIT(0x0B, 6);
volatile bit RBIE	@ __BIT(0x0B, 3);
volatile bit RBIF	@ __BIT(0x0B, 0);

#endif
