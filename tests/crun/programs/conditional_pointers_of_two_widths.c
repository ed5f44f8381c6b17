/* A conditional choosing between two data pointers that reach different banks (one of
   two bytes and one of one, or two of one byte in different pairs of banks on QEL14),
   read through or passed on without a variable of its own: the value is held as wide as
   both arms' targets ask. */
/* dump: r1:2 r2:2 r3:2 r4:2 r5:2 r6:2 */
unsigned short r1, r2, r3, r4, r5, r6;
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

unsigned char rd(unsigned char *x) { return *x; }

int main(void)
{
    unsigned char *p, *q, *r;
    unsigned char i, c;
    for (i = 0; i < 60; i++) a1[i] = (unsigned char)(i + 100);
    for (i = 0; i < 20; i++) a3[i] = (unsigned char)(i + 1);
    p = pick(0);
    p = pick(2);
    p = pick(3);
    p = pick(1);
    q = a1 + 5;
    r = a3 + 2;
    c = a3[0];
    p = c ? q : r;
    r1 = *p;
    p = !c ? q : r;
    r2 = *p;
    r3 = *(c ? q : r) + rd(c ? q : r) * 256u;
    r4 = rd(c == 1 ? r : q) + rd(c == 2 ? r : q) * 256u;
    r5 = *(c == 2 ? r : q) + *(c == 0 ? r : q) * 256u;
    r6 = *(c == 2 ? p + 1 : r) + *(c ? a3 + 3 : q) * 256u;
    for (;;) ;
}
