/* Declares a_set from a.c and calls it once before spinning forever. */
void a_set(void);
void main(void) { a_set(); for (;;) ; }
