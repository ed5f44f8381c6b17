/* Keeps the handler that its caller registers, and calls back what it is given. */
static void (*handler)(void);
void set_handler(void (*h)(void)) { handler = h; }
void fire(void) { handler(); }
void call1(void (*f)(void)) { f(); }
