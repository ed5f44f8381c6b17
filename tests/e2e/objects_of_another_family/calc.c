/* A module without main. */
unsigned char twice(unsigned char v) { return v + v; }
