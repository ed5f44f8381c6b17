/* Reads a constant table through two nested calls, then spins forever. */
const unsigned char tab[4] = {1, 2, 3, 4};
unsigned char x, i;
unsigned char leaf(unsigned char k) { return tab[k & 3]; }
unsigned char mid(unsigned char k) { return leaf(k) + 1; }
void main(void) { x = mid(i); for (;;) ; }
