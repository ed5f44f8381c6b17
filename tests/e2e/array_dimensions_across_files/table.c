/* The table that the other files declare. */
const unsigned char table[12] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8};
