/* Compound assignments that call run-time helpers: /= *= %= of every width and sign. */
/* dump: a:2 b:2 c:1 d:4 e:2 */
unsigned short a = 1000, b = 77;
unsigned char c = 200;
long d = -100000L;
short e = -1234;
void main(void) { a /= 7; b *= a; c %= 9; d /= 3; e %= 100; b += 1; for(;;); }
