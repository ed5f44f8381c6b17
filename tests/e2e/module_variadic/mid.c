/* Calls another module's variadic function with more variable arguments than anyone. */
long lsum(unsigned char n, ...);
long three(long a) { return lsum(3, a, a + 1, -a); }
