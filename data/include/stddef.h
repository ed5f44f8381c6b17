/*
 * Standard definitions sized for a 16-bit int target; NULL is plain 0.
 */
#ifndef _STDDEF_H_
#define _STDDEF_H_

#ifndef _SIZE_T_DEFINED
#define _SIZE_T_DEFINED
typedef unsigned int size_t;
#endif
typedef int ptrdiff_t;

#ifndef NULL
#define NULL	0
#endif

#define offsetof(type, member)	((size_t)&((type *)0)->member)

#endif
