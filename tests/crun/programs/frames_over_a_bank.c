/* Frames larger than one of QEL12's banks of 16 bytes: a function whose parameters and
   autos together take more than a bank, one with variable arguments read with va_arg
   (words and a long through the argument pointer), and a caller of both whose own autos
   live across the calls. */
/* dump: rmix:4 rsum:2 rlong:4 rkeep:2 */
#include <stdarg.h>
unsigned long rmix, rlong;
unsigned short rsum, rkeep;

unsigned long mix(unsigned long a, unsigned short b, unsigned char c)
{
    unsigned long t = a ^ 0x5A5A5A5AUL;
    unsigned short u = (unsigned short)(b * 3u);
    unsigned short v = (unsigned short)(u + c);
    unsigned char w = (unsigned char)(c + 1);
    unsigned long x = t + v;
    return x + (unsigned long)w * 2UL + u;
}

unsigned short sum(unsigned char n, ...)
{
    va_list ap;
    unsigned short s = 0;
    va_start(ap, n);
    while (n--)
        s += (unsigned short)va_arg(ap, int);
    rlong = va_arg(ap, long);
    va_end(ap);
    return s;
}

void main(void)
{
    unsigned short keep = 1234, other = 77;
    rmix = mix(0x01020304UL, 500, 9);
    rsum = sum(3, 100, 2000, -7, 123456L);
    rkeep = (unsigned short)(keep + other + rsum);
    for (;;) ;
}
