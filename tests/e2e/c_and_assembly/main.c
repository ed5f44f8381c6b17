/* C calling assembly (twice, add3, callc) and assembly calling C (cfunc). */
unsigned char twice(unsigned char x);
unsigned int add3(unsigned int a, unsigned char b);
unsigned char callc(unsigned char x);
unsigned char cfunc(unsigned char x) { return x ^ 0x5A; }
unsigned char r, c;
unsigned int w;
void main(void) { r = twice(21); w = add3(1000, 7); c = callc(3); for (;;) ; }
