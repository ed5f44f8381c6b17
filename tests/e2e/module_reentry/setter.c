/* Stores a function of the main module into the other module's handler. */
extern void (*g_handler)(void);
void cbA(void);
void set_a(void) { g_handler = cbA; }
void set_given(void (*h)(void)) { g_handler = h; }
