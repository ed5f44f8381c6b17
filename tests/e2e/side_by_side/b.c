/* Stores times(300, 7), which is 2100, in b_product, then spins forever. */
unsigned int b_product;
unsigned int times(unsigned int x, unsigned int y) { return x * y; }
void main(void) { b_product = times(300, 7); for (;;) ; }
