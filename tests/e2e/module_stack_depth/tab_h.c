/* Reads the module's constant table: a call of the table routine. */
const unsigned char squares[8] = {0, 1, 4, 9, 16, 25, 36, 49};
int h(int a) { volatile int i = a & 7; return squares[i] + a; }
