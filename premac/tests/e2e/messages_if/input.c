/*
 * Faulty #if expressions: missing operand, division and remainder by zero, overflow, assignment,
 * unbalanced parentheses, sizeof, defined, and one in a header.
 */
#if 1 +
after_error_taken
#endif
#if 1/0
not_shown
#else
division_by_zero_is_false
#endif
#if 7 % 0 || 1
remainder_by_zero
#endif
#if (-2147483647 - 1) / -1
#else
overflow_is_false
#endif
#if 0 && 1 / 0
#elif 2 = 2
elif_error_taken
#endif
#define OPEN (1
#if OPEN
unbalanced_from_macro
#endif
#if 'ab' == 0x6162
multichar
#endif
#if sizeof(void)
#endif
#if 0 && sizeof(long long)
#endif
#if defined(
#endif
#include "cond.h"
end
