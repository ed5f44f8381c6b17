/* Defines a byte and a function setting it, called from b.c. */
unsigned char a_value;
void a_set(void) { a_value = 1; }
