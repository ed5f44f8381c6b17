/* Stores add(20, 22), which is 42, in a_total, then spins forever. */
unsigned char a_total;
unsigned char add(unsigned char x, unsigned char y) { return x + y; }
void main(void) { a_total = add(20, 22); for (;;) ; }
