/* A pointer that is a byte (it reaches only one array, in a high bank on QEL14) made a
   number with uintptr_t: the number is the element's address, equal to that of a
   two-byte pointer to the same element, and made a pointer again (a two-byte one) it
   reaches the same element, also by way of a long. */
/* dump: r1:1 r2:1 r3:2 r4:1 r5:1 */
#include <stdint.h>
unsigned char r1, r2, r4, r5;
unsigned short r3;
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

int main(void)
{
    unsigned char *p, *q;
    uintptr_t x;
    unsigned long l;
    unsigned char i;
    for (i = 0; i < 60; i++) a1[i] = (unsigned char)(i + 100);
    p = pick(0);
    p = pick(2);
    p = pick(3);
    q = a1 + 5;
    x = (uintptr_t)q;
    p = (unsigned char *)x;
    r1 = *p;
    r2 = (unsigned char)(((uintptr_t)q == (uintptr_t)(a1 + 5)) + ((uintptr_t)pick(1) == (uintptr_t)a1) * 2);
    r3 = (unsigned short)((uintptr_t)q - (uintptr_t)pick(1));
    l = (unsigned long)(uintptr_t)(q + 3);
    p = (unsigned char *)(uintptr_t)l;
    r4 = *p;
    r5 = (unsigned char)(p == q + 3);
    for (;;) ;
}
