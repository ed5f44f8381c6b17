/* A one-byte pointer into banks 2 and 3 widened to two bytes from a value that is no
   variable (p + i, &p[i], p - i, an element read past a one-element array in code that
   never runs): the low byte is the value, the high byte IRP. The arrays fill banks 0 and
   1 so that the frame's arrays lie in the upper pair. */
/* dump: r1:1 r2:1 r3:1 r4:1 r5:1 r6:4 r7:1 */
char b1[70], b2[70];
char r1, r2, r3, r4, r5, r7;
long r6;
volatile int k = 1;
volatile char never;

void sums(void)
{
    long l[3];
    long *p, *q;
    l[0] = 3;
    l[1] = 4;
    l[2] = 5;
    p = &l[0];
    q = &l[1];
    r1 = (void *)0 != (p + k);
    r2 = (void *)0 != &p[k];
    r3 = (void *)0 != (q - k);
    r4 = (void *)p == (void *)(q - k);
    r5 = (void *)q == (void *)(p + k);
    r6 = *(long *)(void *)(p + k + 1) + *p;
}

void one_element(void)
{
    long l[3];
    long *a[1];
    long t = 2;
    a[0] = &l[2];
    l[2] = 7;
    if (never)
        t = (void *)0 != a[1];
    r7 = (char)(*a[0] + t);
}

void main(void)
{
    b1[k] = 1;
    b2[k] = 2;
    sums();
    one_element();
    for (;;) ;
}
