#ifndef _STDARG_H_
#define _STDARG_H_

/* Variable arguments sit in the called function's parameter area, after its named
 * parameters, each taking the size of its promoted type. A va_list walks that area;
 * the code generator expands the two builtins in place. */
typedef void *va_list;

#pragma inline(__va_start)
#pragma inline(__va_arg)
extern void *__va_start(void);
extern void *__va_arg(void *, ...);

#define va_start(ap, parmn)	((void)((ap) = __va_start()))
#define va_arg(ap, type)	(*(type *)__va_arg((ap), (type *)0))
#define va_end(ap)		((void)0)
#define va_copy(dest, src)	((void)((dest) = (src)))

#endif
