/* Plain lines, then malformed directives and an include raising #error. */
int a;
int b;
#if 1 +
#endif
#foo bar
	#if 1 2
#endif
#include "other.h"
#if 1 + + + + + + + + + + + + + + 2 3
#endif
