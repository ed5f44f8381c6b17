#ifndef _STDIO_H_
#define _STDIO_H_

#include <stdarg.h>

#ifndef _SIZE_T_DEFINED
#define _SIZE_T_DEFINED
typedef unsigned int size_t;
#endif
#ifndef NULL
#define NULL	0
#endif
#define EOF	(-1)

/* The program's own output routine: printf sends every character through it. */
extern void putch(char);

/* The formats given to these are checked against their arguments, and the library's
 * formatter is built with only the conversions that the program's formats use. */
extern int printf(const char *, ...);
extern int sprintf(char *, const char *, ...);
#pragma printf_check(printf) const
#pragma printf_check(sprintf) const

#endif
