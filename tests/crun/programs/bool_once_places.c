/* dump: r:12 */
/* Compound assignments by a value that is not a constant to a bool whose place is
   evaluated once (an element indexed by idx++, *p++, an element chosen by a call): |=, &=
   and *= store 0 or 1 as C converts b op v, whatever the low bits of v. */
#include <stdbool.h>
bool arr[12] = {0, 1, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1};
unsigned char idx, zero, two = 2, three = 3;
int big = 0x100, odd = 0x101;
long wide = 0x10000L;
unsigned char r[12];
unsigned char calls;

static unsigned char next(void)
{
    return calls++;
}

void main(void)
{
    bool *p = &arr[4];
    unsigned char k;
    arr[idx++] |= two;      /* 0 | 2: 1 */
    arr[idx++] |= zero;     /* 1 | 0: 1 */
    arr[idx++] |= big;      /* 0 | 0x100: 1 */
    arr[idx++] *= two;      /* 1 * 2: 1 */
    *p++ *= three;          /* 0 * 3: 0 */
    *p++ *= zero;           /* 1 * 0: 0 */
    *p++ &= two;            /* 1 & 2: 0 */
    *p++ &= odd;            /* 1 & 0x101: 1 */
    calls = 8;
    arr[next()] |= wide;    /* 0 | 0x10000: 1 */
    arr[next()] *= big;     /* 1 * 0x100: 1 */
    arr[next()] &= big;     /* 1 & 0x100: 0 */
    arr[next()] *= wide;    /* 1 * 0x10000: 1 */
    for (k = 0; k < 12; k++)
        r[k] = arr[k] + 16 * k;
    for (;;) ;
}
