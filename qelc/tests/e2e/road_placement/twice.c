/* twice(21) returns 42 into r; the endless loop uses continue. */
unsigned char r;
unsigned char twice(unsigned char x) { return x + x; }
void main(void) { r = twice(21); for (;;) continue; }
