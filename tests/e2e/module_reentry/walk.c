/* Calls back what it is given. */
void walk(void (*fn)(unsigned char), unsigned char d) { fn(d); }
