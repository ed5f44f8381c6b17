/* The macro examples of the C standard: rescanning, painted names, # and ## with
   nested calls, and arguments expanded before they replace parameters. */
#define x 3
#define f(a) f(x * (a))
#undef x
#define x 2
#define g f
#define z z[0]
#define h g(~
#define m(a) a(w)
#define w 0,1
#define t(a) a
#define p() int
#define q(x) x
#define r(x,y) x ## y
#define str(s) # s
f(y+1) + f(f(z)) % t(t(g)(0) + t)(1);
g(x+(3,4)-w) | h 5) & m
(f)^m(m);
p() i[q(0)] = { q(1), r(2,3), r(4,5) };
#define xstr(s) str(s)
#define debug(s, t) printf("x" # s "= %d, x" # t "= %s", \
 x ## s, x ## t)
#define INCFILE(n) vers ## n
#define glue(a, b) a ## b
#define xglue(a, b) glue(a, b)
#define HIGHLOW "hello"
#define LOW LOW ", world"
debug(1, 2);
fputs(str(strncmp("abc\0d", "abc", '\4') // this goes away
 == 0) str(: @\n), s);
#undef h
#include xstr(INCFILE(2).h)
glue(HIGH, LOW);
xglue(HIGH, LOW)
#define T(x,y,z) x ## y ## z
int j[] = { T(1,2,3), T(,4,5), T(6,,7), T(8,9,),
 T(10,,), T(,11,), T(,,12), T(,,) };
#define F2(a) a*G2
#define G2(a) F2(a)
F2(2)(9)
#define ARGS (1, 2)
#define ADD(a, b) ((a) + (b))
#define CALL(fn, args) fn args
CALL(ADD, ARGS)
