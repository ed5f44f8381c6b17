#ifndef _STDBOOL_H_
#define _STDBOOL_H_

/* _Bool is an unsigned char that the compiler stores every value in as 0 or 1. */
#define bool	_Bool
#define true	1
#define false	0
#define __bool_true_false_are_defined	1

#endif
