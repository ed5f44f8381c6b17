/* Reads a constant table through one call and directly, then spins. */
const unsigned char tab[4] = {1, 2, 3, 4};
unsigned char x, y, i;
unsigned char leaf(unsigned char k) { return tab[k & 3] + tab[2]; }
void main(void) { x = leaf(i); y = tab[i]; for (;;) ; }
