/* Calls a module, which calls another (tab_g.c, tab_h.c). */
int g(int a);
int r1, r2, r3;
void main(void) { r1 = g(4); for (;;) ; }
