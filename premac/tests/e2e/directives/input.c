#define A 1
#define VERSION 3
#if A
one
#elif B
not_two
#else
not_three
#endif
#if 0
#  if 1
skipped_nested
#  else
skipped_nested_else
#  endif
#elif A == 1
elif_taken
#elif 1/0
elif_not_evaluated
#else
else_not_taken
#endif
#if defined(A) && VERSION >= 2 && !defined NOT_DEFINED
macros_in_if
#endif
#ifdef A
ifdef_A
#endif
#ifndef A
ifndef_A
#else
ifndef_else
#endif
#undef A
#ifdef A
undef_failed
#endif
#if 0
#else
#if 1
else_nested
#endif
#endif
   #   define INDENTED 1
#
# /* the null directive and a comment */
INDENTED
#define PRAGMA_VALUE 8
#pragma inline(PRAGMA_VALUE)   on
#define REG 0x20
??=define TRIGRAPHS ??( ??) ??< ??> ??! ??- ??' ??/??/ ??? ?? ?
#asm
	movlw	REG
  clrf	 REG
#endasm trailing text
after_asm
#assert VERSION == 3
#line 100
at_100
#line 200 "gen.c"
at_200 __LINE__ __FILE__
# 300 "other.c" 2
at_300
#asm
	nop





	nop
#endasm
TRIGRAPHS
