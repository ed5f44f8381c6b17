#ifndef _Q12B_H_
#define _Q12B_H_

#include <qelcore.h>

/* OPTION has no address: the option instruction writes it from W. */
#define OPTION(v)	do { asm("\tmovlw\t" #v); asm("\toption"); } while (0)

#endif
