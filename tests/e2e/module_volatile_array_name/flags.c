/* A module compiled on its own that defines a volatile array. */
volatile unsigned char flags[4] = { 1, 2, 3, 4 };
