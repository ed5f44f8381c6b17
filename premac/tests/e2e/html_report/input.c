/* Defines macros of several shapes, then uses them in text. */
#define m(a,b) b#a
#define EMPTY_ARGS() 1
#define PLAIN tab	and "string"
m(x, y)
PLAIN
__LINE__
