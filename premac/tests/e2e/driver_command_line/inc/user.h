/* Defines USER_HEADER, which prog.c tests in its first #if. */
#define USER_HEADER 1
