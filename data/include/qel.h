#ifndef _QEL_H_
#define _QEL_H_

/* The chip's own header, picked by the macro that the driver defines for the chip
 * (_Q14A for --chip=Q14A), brings the core and special function registers and the
 * configuration macros. */
#if defined(_Q12A)
#include <q12a.h>
#elif defined(_Q12B)
#include <q12b.h>
#elif defined(_Q14A)
#include <q14a.h>
#elif defined(_Q14B)
#include <q14b.h>
#elif defined(_Q14C)
#include <q14c.h>
#elif defined(_Q14EA)
#include <q14ea.h>
#else
#error "qel.h: no register header for this chip"
#endif

#endif
