/* Data pointers of one byte (each reaches a single array, one in a high bank on QEL14)
   passed as variable arguments beside two-byte ones: the callee reads each back at the
   size of its type, so each goes at two bytes, its high byte set. */
/* dump: r1:2 r2:2 r3:2 r4:2 */
#include <stdarg.h>
unsigned short r1, r2, r3, r4;
unsigned char a0[50], a1[60], a2[50], a3[20];

unsigned char *pick(unsigned char k)
{
    switch (k & 3) {
    case 0: return a0;
    case 1: return a1;
    case 2: return a2;
    default: return a3;
    }
}

unsigned short sum(unsigned char n, ...)
{
    va_list ap;
    unsigned short s = 0;
    va_start(ap, n);
    while (n--) {
        unsigned char *p = va_arg(ap, unsigned char *);
        s = (unsigned short)(s * 3 + *p);
    }
    va_end(ap);
    return s;
}

int main(void)
{
    unsigned char *p, *q;
    unsigned char i;
    for (i = 0; i < 60; i++) a1[i] = (unsigned char)(i + 100);
    for (i = 0; i < 20; i++) a3[i] = (unsigned char)(i + 1);
    p = pick(0);
    p = pick(2);
    p = pick(3);
    q = a1 + 5;
    r1 = sum(1, q);
    r2 = sum(1, p + 2);
    r3 = sum(2, p + 2, q);
    r4 = sum(2, q, a3 + 4);
    for (;;) ;
}
