/* A module with constant tables that the main module reads, by name and through a
   pointer. */
const unsigned char squares[6] = {0, 1, 4, 9, 16, 25};
const char word[] = "table";
unsigned char square_of(unsigned char i) { return squares[i]; }
