/* Text before and after a nested include of inner.h. */
outer_first
#include "inner.h"
outer_after_inner
