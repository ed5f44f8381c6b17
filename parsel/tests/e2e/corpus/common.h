/* Shared definitions of the corpus: fixed-width types, helpers and register access. */
#ifndef COMMON_H
#define COMMON_H

/* Fixes the integer widths for a target whose int is 16 bits and long 32. Adds array-size, min/max
   and bit-mask helpers, plus byte registers that are read and written through volatile pointers to
   fixed addresses. */
typedef unsigned char uint8_t;
typedef signed char int8_t;
typedef unsigned int uint16_t;
typedef int int16_t;
typedef unsigned long uint32_t;
typedef long int32_t;
typedef unsigned char bool_t;

#define TRUE 1
#define FALSE 0
#define NULL ((void *)0)
#define ARRAY_SIZE(a) (sizeof(a) / sizeof((a)[0]))
/* Each argument may be evaluated twice. */
#define MIN(a, b) ((a) < (b) ? (a) : (b))
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define BIT(n) (1u << (n))
#define SET_BITS(reg, mask) do { (reg) |= (mask); } while (0)
#define CLEAR_BITS(reg, mask) do { (reg) &= (uint8_t)~(mask); } while (0)

#define REG8(addr) (*(volatile uint8_t *)(addr))
#define PORTA REG8(0x05)
#define PORTB REG8(0x06)
#define TRISA REG8(0x85)
#define INTCON REG8(0x0B)
#define TMR0 REG8(0x01)

#endif
