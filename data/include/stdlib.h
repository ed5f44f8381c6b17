/*
 * Declares the library's integer routines: absolute values and decimal string parsing.
 */
#ifndef _STDLIB_H_
#define _STDLIB_H_

#ifndef _SIZE_T_DEFINED
#define _SIZE_T_DEFINED
typedef unsigned int size_t;
#endif
#ifndef NULL
#define NULL	0
#endif

extern int abs(int);
extern long labs(long);
extern int atoi(const char *);

#endif
