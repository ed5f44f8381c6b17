/* A module with initialised data that uses an object of the main module. */
extern unsigned char counter;
struct pt { unsigned char x, y; };
struct pt pts[2] = {{1, 2}, {3, 4}};
unsigned char scale(unsigned char v) { counter++; return v * 3 + pts[1].y; }
unsigned int widen(unsigned char a, unsigned int b) { return a + b; }
