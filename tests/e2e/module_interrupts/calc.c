/* A module without an interrupt function. */
unsigned int scale(unsigned int v, unsigned char k) { return v * k + k; }
