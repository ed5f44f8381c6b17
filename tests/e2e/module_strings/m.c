/* A module with strings and a constant table of its own in program memory. */
const char *names[] = {"alpha", "beta"};
const unsigned char steps[] = {3, 1, 4, 1, 5};
unsigned char letter(unsigned char i, unsigned char at) { return names[i][at]; }
unsigned char step(unsigned char i) { return steps[i]; }
