/* Quoted names are looked for beside the including file first, then in the -I
   directories in order, then in the install tree's include folder; angle names skip
   the first place. */
#include "local.h"
#include "sub/nested.h"
#include <only_in_i1.h>
#include <in_both.h>
#include "in_both.h"
#include <local.h>
#include <sys_only.h>
#include <shadowed.h>
#define HEADER "macro_named.h"
#include HEADER
#define ANGLED <only_in_i1.h>
#include ANGLED
#include "SUB/Case.H"
end_of_main
