/* Calls back what the global handler holds, which the main module or another module
   sets; calls back what it is given, too. */
void (*g_handler)(void);
void fire_global(void) { g_handler(); }
void call1(void (*f)(void)) { f(); }
