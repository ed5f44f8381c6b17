/*
 * The exact, least and fast types all map to the same char, int and long, since these are the
 * target's only 8, 16 and 32-bit types.
 */
#ifndef _STDINT_H_
#define _STDINT_H_

/* int is 16 bits and long 32 bits on every QEL chip. */
typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;

typedef signed char int_least8_t;
typedef unsigned char uint_least8_t;
typedef int int_least16_t;
typedef unsigned int uint_least16_t;
typedef long int_least32_t;
typedef unsigned long uint_least32_t;

typedef signed char int_fast8_t;
typedef unsigned char uint_fast8_t;
typedef int int_fast16_t;
typedef unsigned int uint_fast16_t;
typedef long int_fast32_t;
typedef unsigned long uint_fast32_t;

/* intptr_t and uintptr_t are 16-bit, matching size_t and ptrdiff_t. */
typedef int intptr_t;
typedef unsigned int uintptr_t;
typedef long intmax_t;
typedef unsigned long uintmax_t;

#define INT8_MIN	(-128)
#define INT8_MAX	127
#define UINT8_MAX	255
#define INT16_MIN	(-32767 - 1)
#define INT16_MAX	32767
#define UINT16_MAX	65535U
#define INT32_MIN	(-2147483647L - 1)
#define INT32_MAX	2147483647L
#define UINT32_MAX	4294967295UL

#define INT8_C(v)	(v)
#define UINT8_C(v)	(v)
#define INT16_C(v)	(v)
/* The constant macros append suffixes: UINT16_C(5) is 5U and INT32_C(5) is 5L, while the 8-bit and
   signed 16-bit values need none. */
#define UINT16_C(v)	(v##U)
#define INT32_C(v)	(v##L)
#define UINT32_C(v)	(v##UL)

#endif
