#foo bar
#if 0
#bar
#endif
#if
in_empty_if
#else
after_else_of_empty_if
#endif
#else
#elif 1
#endif
#if 1
#else
#else
#elif 1
#endif junk
#ifdef
#endif
#ifndef 3
#endif
#include foo
#include "not_there.h"
#include <not_there_either.h>
#include ""
#include
#undef
#undef 12
#define
#define 1x 2
#define f(a,
#define g(a b) a
#define h(a,1) a
#define s(x) "unclosed
#define p(x) x ## ( x
#define q(x) # y
#define r(x) x
#define r(x) x
#define r(y) y
#define r(x) (x)
#define m(a,b) a b
int a = m(1);
int b = m(1,2,3);
int c = r();
int d = q(1);
#ident "version"
#error this is bad
#warning careful here
#assert 1 == 2
#asm
#asm
#endasm
#endasm
last_line
int joined = 1 + \   
2;
last_line
