/* Signed long comparisons with zero: the bank selection of an operand must not come
   between a skip and the instruction it guards. */
/* dump: a:1 b:1 c:1 d:1 */
long n = -100000L, m = 5, z = 0;
unsigned char a, b, c, d;
void main(void) { if (n < 0) a = 1; if (m < 0) b = 1; if (z < 0) c = 1; if (n >= 0) d = 1; for(;;); }
