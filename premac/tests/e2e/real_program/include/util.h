/*
 * Macro helpers and declarations of the test program's utility functions. MIN, MAX and CLAMP
 * evaluate their arguments more than once. The two-level STRINGIFY and CONCAT forms expand an
 * argument before turning it into text or pasting it.
 */
#ifndef UTIL_H
#define UTIL_H

#include "host.h"

#define ARRAY_SIZE(a) (sizeof(a) / sizeof((a)[0]))
#define MIN(a, b) ((a) < (b) ? (a) : (b))
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define CLAMP(x, lo, hi) MIN(MAX(x, lo), hi)
#define STRINGIFY(x) #x
#define EXPAND_STRING(x) STRINGIFY(x)
#define CONCAT(a, b) a##b
#define CONCAT_EXPANDED(a, b) CONCAT(a, b)
/* Appends the current line number, so SWAP's temporary gets a fresh name on each line; two SWAPs
   on one line would share the name. */
#define UNIQUE(name) CONCAT_EXPANDED(name, __LINE__)
#define SWAP(type, a, b) do { type UNIQUE(tmp_) = (a); (a) = (b); (b) = UNIQUE(tmp_); } while (0)

/* Checks that print the expression they test. */
#define CHECK(expr) check_result(#expr, (expr), __LINE__)

int check_result(const char *text, long value, int line);
int checks_failed(void);
unsigned long hash_text(const char *text);
int is_space(int c);
int is_digit(int c);
int is_alpha(int c);
long parse_long(const char **text);
void sort_longs(long *values, int count);

#endif
