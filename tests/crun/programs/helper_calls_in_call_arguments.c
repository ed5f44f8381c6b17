/* Calls of a run-time helper whose operands call the same helper, as arguments of calls
   of the program's own functions (f((a % b) % (c % d))): the inner calls are worked out
   into temporaries in front of the call, in their order, with the function's other
   arguments left in place. Random programs, reduced. */
/* dump: r:1 w:2 l:4 n:1 */
unsigned short a = 1000, b = 7, c = 999, d = 10;
unsigned long la = 123456789UL, lb = 1000UL;
unsigned char r, n;
unsigned short w;
unsigned long l;
unsigned char f(unsigned short x) { return (unsigned char)x; }
unsigned short g(unsigned char k, unsigned short x, unsigned short y) { return (unsigned short)(k + x - y); }
unsigned long h(unsigned long x, unsigned long y) { return x ^ y; }
unsigned char next(void) { return ++n; }
void main(void)
{
    r = f((a % (b | 1)) % ((c % 31115u) | 1));
    w = g(3, (a / (b | 1)) / ((c / 7u) | 1), (a % (d | 1)) * (c % 13u));
    w = g(7, (a % (b | 1)) % ((c % 31115u) | 1), next());
    l = h((la % (lb | 1)) % ((la / lb) | 1), (la / (lb | 3)) / 7UL);
    r = (signed char)f((unsigned short)((a % (b | 1)) % (unsigned short)((unsigned short)(c % 31115u) | 1)));
    for (;;);
}
