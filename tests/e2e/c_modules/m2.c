/* A module with initialised data that uses an object of the main module. */
extern int counter;
struct pt { int x, y; };
struct pt pts[3] = {{1, 2}, {3, 4}, {5, 6}};
int scale(int v) { counter++; return v * 3 + pts[1].y; }
long widen(unsigned char a, long b) { return a + b; }
