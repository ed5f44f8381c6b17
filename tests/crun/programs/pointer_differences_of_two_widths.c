/* Differences of two pointers into one array where one pointer is a byte (it reaches only
   that array, in a high bank on QEL14) and the other two bytes (it reaches arrays in every
   bank and an automatic): both orders, a result that is itself a difference of two-byte
   pointers, and one that takes part in a longer expression. */
/* dump: r1:2 r2:2 r3:2 r4:2 r5:2 r6:2 */
short r1, r2, r3, r4, r5, r6;
unsigned char a0[60], a1[60], a2[60], a3[30];
long w[10];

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
    unsigned char *p, *q, *s;
    unsigned char loc[12];
    long *lp, *lq;
    p = pick(0);
    p = pick(1);
    p = pick(2);
    p = pick(3);
    p = loc;
    p = a1 + 50;
    q = a1 + 7;
    s = pick(1) + 3;
    lp = w + 1;
    lq = w + 8;
    r1 = (short)(p - q);
    r2 = (short)(q - p);
    r3 = (short)(s - p);
    r4 = (short)(lp - lq);
    r5 = (short)(q - s);
    r6 = (short)((p - q) * 100 + (lq - lp));
    for (;;) ;
}
