/* Lines after an include, blank runs, a comment, joined lines and skipped text. */
first_line
#include "outer.h"
after_outer




after_four_empty_lines





after_five_empty_lines
/* a comment
   over three
   lines */ after_comment
#define LONG_MACRO(a, b) \
  a + \
  b
joined \
line
LONG_MACRO(1,
  2)
#if 0
skipped
#endif
after_skip
last_line_without_newline
last
